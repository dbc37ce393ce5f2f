#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "audio/SoundLookup.h"
#include "engine/content/CacheFiles.h"
#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/format/EnumNames.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "foundation/RoutineHandler.h"
#include "foundation/TOLMSettings.h"
#include "localization/CSVReader.h"
#include "localization/InitLocalization.h"
#include "localization/LanguageText.h"
#include "localization/LanguageTextKey.h"
#include "localization/Languages.h"
#include "localization/LoadableLangText.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationResources.h"
#include "tests/support/Harness.h"

namespace TOLM::Localization {
namespace {

namespace fs = std::filesystem;
using Engine::LogType;

// A small assets folder of its own: settings, two tables and the clips of two languages.
class LocalizationTest : public ::testing::Test {
 protected:
  // Three languages are offered, English (10), Russian (30) and French (14), but only the first
  // two get a table. French is therefore the case of a language that can be chosen and has no
  // text. The settings are reloaded after the root is set, since they are read from it.
  void SetUp() override {
    root_ = harness.DataDir() / "assets";
    Write("ProjectSettings.json",
          R"({"available_languages": [10, 30, 14], "locale_text_format": 1})");
    Write("LanguageText/Textenglish.json", R"({"data": [{"key": "hello", "text": "Hello"}]})");
    Write("LanguageText/Textrussian.json", R"({"data": [{"key": "hello", "text": "Привет"}]})");
    Engine::Resources::SetRoot(root_);
    TOLMSettings::ReloadForTests();
    harness.AddScene("First", [] {});
    harness.Start();
    harness.RunFrames(2);
  }
  // The root and the settings are global; clearing the root first makes the reload let go of this
  // fixture's settings.
  void TearDown() override {
    Engine::Resources::SetRoot({});
    TOLMSettings::ReloadForTests();
  }

  // Creates the folders on the way, as an output stream does not do so and would fail silently.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  // An empty option means no override, so the stored or the device language decides. The frames
  // let the table load before the test reads texts.
  void Init(const std::string& option = "") {
    InitLocalization::SetOverrideLanguage(option);
    InitLocalization::Init();
    harness.RunFrames(3);
  }

  Testing::Harness harness;
  fs::path root_;
};

// The numbers are saved in the preferences and written in the project settings, so renumbering an
// entry would change the language of existing players. The names are also used to find files.
TEST(LanguagesTest, NumbersAndNamesStayAsStored) {
  struct Case {
    Language lang;
    int number;
    const char* name;
  } cases[] = {{Language::None, 0, "None"},
               {Language::Arabic, 1, "Arabic"},
               {Language::Belarusian, 3, "Belarusian"},
               {Language::English, 10, "English"},
               {Language::Hebrew, 17, "Hebrew"},
               {Language::Norwegian, 26, "Norwegian"},
               {Language::Russian, 30, "Russian"},
               {Language::Spanish, 34, "Spanish"},
               {Language::Vietnamese, 39, "Vietnamese"},
               {Language::Hindi, 50, "Hindi"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.lang), c.number);
    EXPECT_EQ(Languages::Name(c.lang), c.name);
  }
  // Adding or removing a language changes this count and has to be done on purpose.
  EXPECT_EQ(Engine::EnumNames<Language>::Entries().size(), 30u);
}

// Ukrainian and Belarusian are not offered here and map to Russian. German is a known language,
// but with neither an offer nor a related one it ends at English, as does the unmatched
// "ChineseTraditional".
TEST_F(LocalizationTest, DeviceNamesMatchIgnoringCaseAndMapToAnOfferedLanguage) {
  struct Case {
    const char* device;
    Language detected;
  } cases[] = {{"russian", Language::Russian},   {"French", Language::French},
               {"Ukrainian", Language::Russian}, {"Belarusian", Language::Russian},
               {"German", Language::English},    {"ChineseTraditional", Language::English}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    harness.SetLanguage(c.device);
    EXPECT_EQ(Languages::DetectLanguage(true), c.detected);
  }
}

TEST_F(LocalizationTest, FirstStartStoresTheDeviceLanguageAndLaterStartsKeepIt) {
  harness.SetLanguage("Ukrainian");
  Init();
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_EQ(InitLocalization::Source(), LanguageSource::device);
  EXPECT_EQ(Engine::PrefsStore::GetInt("CurrentLanguage"), 30);
  EXPECT_EQ(LocalizationManager::GetString("hello"), "Привет");

  // Reset stands for a new program start: the loaded state goes, while the preferences stay.
  LocalizationManager::Reset();
  // French is offered, so detecting again would switch to it; staying with Russian proves that the
  // stored choice comes before the device.
  harness.SetLanguage("French");
  Init();
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_EQ(InitLocalization::Source(), LanguageSource::stored);

  // The command line's language holds for the run and is not stored.
  LocalizationManager::Reset();
  // Written in lower case on purpose, since the option is matched without regard to case. The
  // stored value stays at 30, so the next start without the option is Russian again.
  Init("english");
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  EXPECT_EQ(InitLocalization::Source(), LanguageSource::option);
  EXPECT_EQ(Engine::PrefsStore::GetInt("CurrentLanguage"), 30);
}

// The chosen language and the language of the loaded texts are two separate values. Here they
// differ: the choice stays French while the texts are English, and this counts as a warning, not
// an error.
TEST_F(LocalizationTest, ALanguageWithoutATableFallsBackToTheMainOneAndKeepsItsChoice) {
  Init("French");
  EXPECT_EQ(Languages::GetLanguage(), Language::French);
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  EXPECT_EQ(LocalizationManager::GetString("hello"), "Hello");
  EXPECT_EQ(harness.Log().Count(LogType::Warning), 1u);
  EXPECT_TRUE(harness.Log().Contains(LogType::Warning,
                                     "LocalizationManager: Text file for French not found !"));
  EXPECT_EQ(harness.Log().Count(LogType::Error), 0u);
}

// Labels follow the language as soon as its table is there; the alias label shows hashes until
// a table has its key.
TEST_F(LocalizationTest, TextLabelsRefreshWhenALanguageBecomesReady) {
  Init("English");
  Engine::SceneObject& keyed = Engine::SceneObject::Create("Keyed");
  // Inactive while it is put together, so that the key is set before the component first looks up
  // its text. On activation "Hi" is replaced by the table's text.
  keyed.SetActive(false);
  Engine::Text& greeting = keyed.AddComponent<Engine::Text>();
  greeting.SetText("Hi");
  keyed.AddComponent<LanguageTextKey>().text_key = "hello";
  keyed.SetActive(true);
  Engine::SceneObject& aliased = Engine::SceneObject::Create("Aliased");
  Engine::Text& play = aliased.AddComponent<Engine::Text>();
  // No key is given to this label and the tables have none that fits it, so it shows the hashes.
  aliased.AddComponent<LanguageText>();
  EXPECT_EQ(greeting.GetText(), "Hello");
  EXPECT_EQ(play.GetText(), "####");

  Languages::SetLanguage(Language::Russian);
  // The table loads over several frames, so the test waits for the text language and not for the
  // chosen one, which changes at once.
  ASSERT_TRUE(harness.RunUntil(
      [] { return LocalizationManager::loaded_text_lang() == Language::Russian; }, 120));
  harness.RunFrames(2);
  EXPECT_EQ(greeting.GetText(), "Привет");
  // While hidden the label takes no updates; it looks up its text again when it is activated,
  // which is why the last check needs no further frames.
  keyed.SetActive(false);
  Languages::SetLanguage(Language::English);
  ASSERT_TRUE(harness.RunUntil(
      [] { return LocalizationManager::loaded_text_lang() == Language::English; }, 120));
  EXPECT_EQ(greeting.GetText(), "Привет") << "a hidden label waits";
  keyed.SetActive(true);
  EXPECT_EQ(greeting.GetText(), "Hello");
}

TEST_F(LocalizationTest, MissingKeysAnswerTheDefaultOrHashesAndAreReported) {
  // Asked before Init on purpose: no table is loaded yet, so even a key that exists answers the
  // default and logs an error.
  EXPECT_EQ(LocalizationManager::GetString("hello", "early"), "early");
  EXPECT_TRUE(
      harness.Log().ContainsSubstring(LogType::Error, "You try to get the string [hello] early."));
  Init("English");
  EXPECT_EQ(LocalizationManager::GetString("absent", "Fallback"), "Fallback");
  EXPECT_EQ(LocalizationManager::GetString("gone"), "####");
  EXPECT_EQ(LocalizationManager::GetString("gone", ""), "####");
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Error, "LocalizationManager: Text with key 'gone'  does not exist ."));
  // A set, so "gone" is listed once although it was asked for twice. The early request for "hello"
  // is not in it, because that key is not missing from the table.
  EXPECT_EQ(LocalizationManager::MissingTexts(),
            (std::set<std::string, std::less<>>{"absent", "gone"}));
}

// German exists in the enumeration but is not in this fixture's settings, so the setter logs an
// error and returns with Russian still chosen.
TEST_F(LocalizationTest, AnUnofferedLanguageIsRefusedAndChangesNothing) {
  Init("Russian");
  Languages::SetLanguage(Language::German);
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Error,
                                              "Language are not available for project German"));
}

TEST_F(LocalizationTest, ALanguageWithoutItsOwnClipSpeaksTheMainLanguagesOne) {
  const fs::path clip = fs::path(FLUMO_ASSETS_DIR) / "Sounds/MultiLanguage/English/hp-10.ogg";
  // The same recording is copied under each name, so only the file names matter. Russian has
  // "hello" but no "bye", which forces the fallback to the English folder.
  for (const char* copy : {"English/hello.ogg", "English/bye.ogg", "Russian/hello.ogg"}) {
    fs::create_directories((root_ / "Sounds/MultiLanguage" / copy).parent_path());
    fs::copy_file(clip, root_ / "Sounds/MultiLanguage" / copy);
  }
  Init("Russian");
  const Audio::Clip own = Audio::SoundLookup::GetSound("hello");
  const Audio::Clip fallback = Audio::SoundLookup::GetSound("bye");
  ASSERT_TRUE(own && fallback);
  EXPECT_EQ(own->Name(), "hello");
  EXPECT_EQ(fallback->Name(), "bye");
}

// Each good text yields the same two entries, a = A and b = B, so one set of checks serves the
// formats. The first JSON table also repeats a key, and the first text wins. The CSV has a row
// with an empty key, which is skipped without ending the read.
TEST(TextTableTest, EveryFormatReadsItsFixtureAndRefusesABrokenOne) {
  struct Case {
    const char* name;
    TextFormat format;
    const char* good;
    const char* broken;
  } cases[] = {
      {"json", TextFormat::JsonSingleRoot,
       R"({"data": [{"key": "a", "text": "A"}, {"key": "a", "text": "second"}, {"key": "b", "text": "B"}]})",
       R"({"data": [{"key": "a", "text": 5}]})"},
      {"json several roots", TextFormat::JsonSeveralRoot,
       R"({"data": [{"key": "a", "text": "A"}, {"key": "b", "text": "B"}], "other": 1})",
       R"({"data": )"},
      {"xml", TextFormat::XmlSingleRoot,
       "<LocalizationText><data><LocalTextData><key>a</key><text>A</text></LocalTextData>"
       "<LocalTextData><key>b</key><text>B</text></LocalTextData></data></LocalizationText>",
       "<LocalizationText><data>"},
      {"xml several roots", TextFormat::XmlSeveralRoot,
       "<LocalizationText><data><LocalTextData><key>a</key><text>A</text></LocalTextData>"
       "<LocalTextData><key>b</key><text>B</text></LocalTextData></data></LocalizationText>",
       "<Other/>"},
      {"csv", TextFormat::Obsolete, "Keys,English,Russian\na,A,А\n,skipped,x\nb,B,Б\n",
       "Keys,Russian\na,А\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The language name picks the column of a CSV table. The broken CSV has only a Russian column,
    // so asking for English fails although the file itself is well formed.
    const auto table = LocalizationText::TryParse(c.good, c.format, "English");
    ASSERT_TRUE(table) << table.Error();
    EXPECT_EQ(table->Get("a", ""), "A");
    EXPECT_EQ(table->Get("b", ""), "B");
    EXPECT_FALSE(LocalizationText::TryParse(c.broken, c.format, "English"));
  }
  EXPECT_FALSE(LocalizationText::TryParse("{}", TextFormat::none, "English"));
}

// Cells that look like numbers are read as numbers and written back, so 007 becomes 7 and " 1.50 "
// becomes 1.5. Quotes keep the comma in "one, two" inside its cell, and the backslash in a\b is
// dropped. Such a table cannot carry leading zeros.
TEST(TextTableTest, CsvCellsLoseQuotesBackslashesAndNumberFormatting) {
  const auto rows =
      CSVReader::Read("Keys,English\nbond,007\nlist,\"one, two\"\npath,a\\b\nhalf, 1.50 \n");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].at("English"), "7");
  EXPECT_EQ(rows[1].at("English"), "one, two");
  EXPECT_EQ(rows[2].at("English"), "ab");
  EXPECT_EQ(rows[3].at("English"), "1.5");
  EXPECT_TRUE(CSVReader::Read("Keys,English\n").empty());
}

// The name is taken from the last path segment, after the query and fragment are cut off, and
// characters outside the safe set are removed. From "b%2F..%2Fevil" only the percent signs go,
// leaving "b2F..2Fevil", a plain file name without a separator. The application version and ".t"
// are appended, so a new version does not read the old version's cache.
TEST(CachePathTest, OnlySafeNamesInsideTheCacheFolder) {
  Testing::Harness harness;
  Engine::Application::SetVersion("1.2");
  struct Case {
    const char* url;
    std::optional<std::string> path;
  } cases[] = {
      {"https://cdn.example/texts/Textrussian", "CachedText/Textrussian1.2.t"},
      {"https://cdn.example/a/b%2F..%2Fevil?x=/../../y#z", "CachedText/b2F..2Fevil1.2.t"},
      {"https://cdn.example/texts/..", std::nullopt},
      {"https://cdn.example/texts/", std::nullopt},
      {"https://cdn.example/%2F%2F/@@@", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(LoadableLangText::GetCachePath(c.url), c.path);
  }
  EXPECT_EQ(harness.Log().Count(LogType::Error), 3u);
}

// Downloads: the first load fetches and caches, the next reads the cache without the network,
// and a damaged cache is dropped and fetched again. A bad download never reaches the cache.
TEST(DownloadTest, DownloadThenCacheAndABadFileNeverReplacesAGoodCache) {
  Testing::Harness harness;
  harness.AddScene("First", [] {});
  harness.Start();
  Engine::Application::SetVersion("3");
  // The address is put together from the prefix, the language name in lower case, the postfix and
  // the format's extension, which gives the url below.
  const PathInfo path{.prefix = "https://cdn.example/texts/Text", .postfix = ""};
  const std::string url = "https://cdn.example/texts/Textrussian.json";
  const std::string cache = "CachedText/Textrussian3.t";
  std::optional<LocalizationText> got;
  bool reported = false;
  // Makes a new loader each time, so nothing carries over between loads but the cache on disk. The
  // results are cleared first, so a callback that does not run cannot be mistaken for the previous
  // success.
  const auto load = [&] {
    got.reset();
    reported = false;
    // Held by a shared pointer, as the loading goes on after LoadAsync returns.
    auto loader = std::make_shared<LoadableLangText>(
        path, TextFormat::JsonSingleRoot,
        [&](std::optional<LocalizationText> table, bool ok, Language) {
          reported = true;
          EXPECT_EQ(ok, table.has_value());
          got = std::move(table);
        },
        Language::Russian);
    loader->LoadAsync();
    EXPECT_TRUE(harness.RunUntil([&] { return loader->isDone(); }, 600));
  };

  harness.Http().Respond(url, 200, R"({"data": [{"key": "a", "text": "А"}]})");
  load();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->source, TextSource::download);
  EXPECT_TRUE(Engine::CacheFiles::Exists(cache));

  load();  // no answer queued: the network is not asked
  ASSERT_TRUE(got);
  EXPECT_EQ(got->source, TextSource::cache);
  EXPECT_EQ(got->Get("a", ""), "А");

  // Both sources are bad here: the cached text fails to parse, is deleted and leads to a download,
  // which fails as well. The callback still reports, without a table, and the cache file stays
  // absent.
  ASSERT_TRUE(Engine::CacheFiles::WriteText(cache, "{broken"));
  harness.Http().Respond(url, 200, "{also broken");
  load();
  EXPECT_TRUE(reported);
  EXPECT_FALSE(got);
  EXPECT_FALSE(Engine::CacheFiles::Exists(cache));
  EXPECT_TRUE(
      harness.Log().ContainsSubstring(LogType::Error, "LoadableLangText: could not parse " + url));

  // The failed load left no broken file behind, so the next one goes to the network and succeeds.
  harness.Http().Respond(url, 200, R"({"data": [{"key": "a", "text": "Б"}]})");
  load();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->source, TextSource::download);
  harness.Http().Respond(url, 500, "");
  // The load above cached a good table, which would answer without a request; it has to go for the
  // 500 reply to be seen.
  ASSERT_TRUE(Engine::CacheFiles::Delete(cache));
  load();
  EXPECT_TRUE(reported);
  EXPECT_FALSE(got);
}

// The loader refuses the format before it starts any loading, so the callback is not called even
// with an empty result. Callers that wait for the callback have to choose a supported format.
TEST(DownloadTest, AnUnsupportedFormatIsRefusedAndNeverReports) {
  Testing::Harness harness;
  harness.AddScene("First", [] {});
  harness.Start();
  bool reported = false;
  auto loader = std::make_shared<LoadableLangText>(
      PathInfo{.prefix = "LanguageText/Text", .postfix = ""}, TextFormat::Obsolete,
      [&](std::optional<LocalizationText>, bool, Language) { reported = true; }, Language::English);
  loader->LoadAsync();
  // A few frames, so that a late callback would still be caught.
  harness.RunFrames(5);
  EXPECT_FALSE(reported);
  EXPECT_TRUE(harness.Log().Contains(LogType::Error,
                                     "LoadableLangText: are not supported text format Obsolete"));
}

}  // namespace
}  // namespace TOLM::Localization
