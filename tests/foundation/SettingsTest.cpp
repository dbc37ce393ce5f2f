/*
 * Checks how project settings are built from JSON records on top of built-in defaults. The fixture
 * points the resources root at an empty folder of its own; a test writes a record there, which
 * reloads the settings, and then reads them through TOLMSettings. Bad input never stops the
 * loading: a field of the wrong kind keeps its default and a damaged record gives all defaults,
 * each with a log entry. The last tests cover values derived from the settings together with the
 * application version or the platform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/format/EnumNames.h"
#include "engine/platform/Application.h"
#include "foundation/AwakeStatic.h"
#include "foundation/TOLMSettings.h"
#include "tests/foundation/SettingsRecords.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

using Engine::LogType;
using Engine::RuntimePlatform;
using Localization::Language;

class SettingsTest : public ::testing::Test {
 protected:
  // Loading a record can close this static gate, so it is opened again for the tests that follow.
  ~SettingsTest() override { AwakeStatic::enabled = true; }

  // The order matters: the records need the harness's data folder and a runtime that is already
  // set up. They are destroyed first, which restores the shipped assets.
  Testing::Harness harness;
  SettingsRecords records{harness.DataDir()};
};

TEST_F(SettingsTest, MissingRecordGivesTheDefaultsWithOneWarningNamingIt) {
  // Setting up the fixture has already loaded once without a record, so the log is emptied to
  // count the entries of a single load.
  harness.Log().Clear();
  TOLMSettings::ReloadForTests();
  const TOLMSettingsData& s = TOLMSettings::settings();
  EXPECT_EQ(s.click_btn_sound, "Button - Click");
  EXPECT_EQ(s.audio_standard_lang, Language::Russian);
  ASSERT_EQ(s.audio_groups.size(), 3u);
  // The three default groups are told apart by position alone, so their order is part of the
  // default.
  EXPECT_EQ(s.audio_groups[0], (AudioGroupSettings{false, false, 0.8f}));
  EXPECT_EQ(s.audio_groups[1], (AudioGroupSettings{false, false, 1.0f}));
  EXPECT_EQ(s.audio_groups[2], (AudioGroupSettings{true, true, 0.3f}));
  EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
  EXPECT_EQ(s.first_scene_name, "MainMenu");
  EXPECT_EQ(s.video_player_scene_name, "VideoPlayer");
  EXPECT_EQ(s.transition_method, TransitionMethod::Tween);
  EXPECT_EQ(s.available_languages, (std::vector{Language::English, Language::Russian}));
  EXPECT_TRUE(s.localized_local_storage.empty());
  EXPECT_EQ(s.locale_text_format, TextFormat::none);
  EXPECT_EQ(s.localized_text_path, (PathInfo{"LanguageText/Text", ""}));
  // The largest 32-bit value. As a custom version it gives version 1 and no folder, as the version
  // test further down shows.
  EXPECT_EQ(s.custom_global_assets_version, 4294967295u);
  EXPECT_EQ(s.popul_notify_style, 1);
  EXPECT_TRUE(s.static_awake_initialization);
  EXPECT_EQ(s.resized_capture_hotkey, Engine::KeyCode::F12);
  EXPECT_TRUE(s.encryption_key.empty()) << "no key may be built into the program";
  EXPECT_TRUE(AwakeStatic::enabled);
  // With a single entry, both text checks below are about the same warning: it names the file and
  // the folder searched.
  ASSERT_EQ(harness.Log().Entries().size(), 1u);
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Warning,
                                              "Settings: ProjectSettings.json is missing from "));
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Warning, harness.DataDir().string()));
}

TEST_F(SettingsTest, ARecordSetsItsFieldsAndLeavesTheRestAtTheirDefaults) {
  // Covers each way of merging: plain values and lists replace the default, while a nested object
  // changes only the fields it names.
  records.Write("ProjectSettings", R"({
    "first_scene_name": "MapScene",
    "transition_duration": 1.25,
    "transition_method": 2,
    "available_languages": [10, 30, 15],
    "audio_groups": [{"volume_multiplier": 0.5}],
    "localized_text_path": {"postfix": ".txt"},
    "static_awake_initialization": false
  })");
  // Starts from the defaults and is compared as a whole, so a field changed by mistake fails the
  // test too.
  TOLMSettingsData expected;
  expected.first_scene_name = "MapScene";
  expected.transition_duration = 1.25f;
  expected.transition_method = TransitionMethod::None;
  // The numbers 10, 30 and 15 of the record, in the record's order and not sorted.
  expected.available_languages = {Language::English, Language::Russian, Language::German};
  // One group in the record replaces all three defaults. The flags it leaves out are false, and
  // only the volume is given.
  expected.audio_groups = {AudioGroupSettings{false, false, 0.5f}};
  // The path beside it keeps its default, LanguageText/Text.
  expected.localized_text_path.postfix = ".txt";
  expected.static_awake_initialization = false;
  EXPECT_EQ(TOLMSettings::settings(), expected);
  EXPECT_FALSE(AwakeStatic::enabled) << "loading closes the start-up gate";
  // With the gate closed, Done throws to make the caller skip its start-up work. The type passed
  // in is only an example.
  EXPECT_THROW(AwakeStatic::Done(typeid(SettingsTest)), AwakeStatic::SkipAwakeStatic);
}

TEST_F(SettingsTest, AFieldOfTheWrongKindKeepsItsDefaultWithAWarningNamingFileAndField) {
  harness.Log().Clear();
  // Three fields are of the wrong kind and one is right; the right one has to be taken all the
  // same.
  records.Write("ProjectSettings", R"({"transition_duration": "slow", "first_scene_name": 3,
                                       "scene_loader_debug": true, "audio_groups": [{}, []]})");
  EXPECT_FLOAT_EQ(TOLMSettings::settings().transition_duration, 0.5f);
  EXPECT_EQ(TOLMSettings::settings().first_scene_name, "MainMenu");
  EXPECT_TRUE(TOLMSettings::settings().scene_loader_debug);
  // One bad element drops the whole list: element 0 is a valid group, yet the three defaults stay.
  EXPECT_EQ(TOLMSettings::settings().audio_groups, TOLMSettingsData().audio_groups);
  EXPECT_EQ(harness.Log().Count(LogType::Warning), 3u);
  for (const char* line : {"ProjectSettings.json: transition_duration: is string, not a number",
                           "ProjectSettings.json: first_scene_name: is number, not a string",
                           "ProjectSettings.json: audio_groups[1]: is array, not an object"})
    EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Warning, line)) << line;
}

TEST_F(SettingsTest, ADamagedRecordGivesTheDefaultsWithOneErrorNamingIt) {
  // A text cut off in the middle, valid JSON whose root is not an object, and an empty file.
  for (const char* text : {"{\"first_scene_name\": ", "[1]", ""}) {
    harness.Log().Clear();
    records.Write("ProjectSettings", text);
    EXPECT_EQ(TOLMSettings::settings(), TOLMSettingsData()) << text;
    EXPECT_EQ(harness.Log().Entries().size(), 1u) << text;
    EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Error, "Resources: ProjectSettings.json"))
        << text;
  }
}

TEST_F(SettingsTest, SettingsAreReadOnceAndKeptForTheRun) {
  records.Write("ProjectSettings", R"({"first_scene_name": "First"})");
  const TOLMSettingsData* first = &TOLMSettings::settings();
  // Written straight to the file, because records.Write would also reload the settings.
  std::ofstream(Engine::Resources::Root() / "ProjectSettings.json")
      << R"({"first_scene_name": "Second"})";
  // The same address shows that the object was kept and not built again.
  EXPECT_EQ(&TOLMSettings::settings(), first);
  EXPECT_EQ(TOLMSettings::settings().first_scene_name, "First");
}

TEST(ShippedSettingsTest, TheShippedRecordHoldsTheDefaultsAndACipherKey) {
  Testing::Harness harness;
  // ASSERT, because without the record the comparisons below would only test the defaults.
  ASSERT_TRUE(Engine::Resources::Exists("ProjectSettings"))
      << "the shipped assets were not found at " << Engine::Resources::Root();
  TOLMSettings::ReloadForTests();
  TOLMSettingsData expected;
  // The key is taken from the loaded settings, so the comparison below cannot fail on it. Only its
  // length is checked, and the key itself is not written into the test.
  expected.encryption_key = TOLMSettings::settings().encryption_key;
  // The game offers every language of the enumeration, English first, from JSON tables.
  using Localization::Language;
  expected.available_languages = {Language::English};
  for (Language lang : Engine::EnumNames<Language>::Values())
    if (lang != Language::None && lang != Language::English)
      expected.available_languages.push_back(lang);
  // Sorting starts at the second element to keep English in front; the others follow by name, so
  // Hindi comes before Russian.
  std::sort(expected.available_languages.begin() + 1, expected.available_languages.end(),
            [](Language a, Language b) {
              return Engine::EnumNames<Language>::ToString(a) <
                     Engine::EnumNames<Language>::ToString(b);
            });
  expected.locale_text_format = TextFormat::JsonSingleRoot;
  // The testers' tools ship on, behind the code they ask for.
  expected.debug_tools = true;
  expected.hidden_info_code = "7392";
  EXPECT_EQ(TOLMSettings::settings(), expected);
  EXPECT_EQ(expected.encryption_key.size(), 32u);
  EXPECT_EQ(harness.Log().Count(LogType::Warning), 0u);
}

TEST_F(SettingsTest, GlobalAssetsVersionFollowsTheCustomVersionOrTheApplication) {
  struct Case {
    std::uint32_t custom;
    const char* app_version;
    std::uint32_t version;
    const char* folder;
  };
  // A custom version of 0 takes the application's version without its dots: 1.4 gives 14 and
  // 2.10.5 gives 2105, while an empty one gives 1. Any other custom value, such as 7, is used as
  // it is, except the largest, which gives 1 with no folder.
  const Case cases[] = {
      {4294967295u, "1.4", 1, ""}, {0, "1.4", 14, "14"}, {7, "1.4", 7, "7"},
      {0, "2.10.5", 2105, "2105"}, {0, "", 1, "1"},
  };
  for (const Case& c : cases) {
    Engine::Application::SetVersion(c.app_version);
    // Filled in directly, without a record: the result depends only on this field and the
    // application version.
    TOLMSettingsData data;
    data.custom_global_assets_version = c.custom;
    EXPECT_EQ(data.global_assets_version(), c.version) << c.custom << " / " << c.app_version;
    EXPECT_EQ(data.global_assets_version_folder(), c.folder) << c.custom << " / " << c.app_version;
  }
}

TEST_F(SettingsTest, AnalyticsIdIsThePlatformsOwn) {
  TOLMSettingsData data;
  data.android_analytics_id = "android-id";
  data.ios_analytics_id = "ios-id";
  // An editor counts as the mobile platform it is paired with: macOS with iOS, Windows with
  // Android. Desktop players have no id.
  const std::pair<RuntimePlatform, const char*> cases[] = {
      {RuntimePlatform::IPhonePlayer, "ios-id"}, {RuntimePlatform::OSXEditor, "ios-id"},
      {RuntimePlatform::Android, "android-id"},  {RuntimePlatform::WindowsEditor, "android-id"},
      {RuntimePlatform::LinuxPlayer, ""},        {RuntimePlatform::OSXPlayer, ""},
  };
  for (const auto& [platform, id] : cases) {
    harness.SetPlatform(platform);
    EXPECT_EQ(data.analytics_id(), id) << Engine::RuntimePlatformName(platform);
  }
}

TEST_F(SettingsTest, AssetBundlesNeedTheSettingAndInTheEditorTheEditorsConsent) {
  // Without a record the setting is off, so the editor's default consent alone is not enough.
  EXPECT_FALSE(TOLMSettings::AllowedAssetBundles());
  records.Write("ProjectSettings", R"({"asset_bundle_storage_enabled": true})");
  // Outside the editor the project's setting decides by itself.
  harness.SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(TOLMSettings::AllowedAssetBundles());
  harness.SetPlatform(RuntimePlatform::LinuxEditor);
  EXPECT_TRUE(TOLMSettings::AllowedAssetBundles()) << "the editor allows them by default";
  // The project record written above is still in the folder and is read again here, so only the
  // editor's consent changes.
  records.Write("EditorProjectSettings", R"({"allow_asset_bundles_in_editor": false})");
  EXPECT_FALSE(TOLMSettings::AllowedAssetBundles());
  harness.SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(TOLMSettings::AllowedAssetBundles()) << "the editor's switch is for the editor only";
}

}  // namespace
}  // namespace TOLM
