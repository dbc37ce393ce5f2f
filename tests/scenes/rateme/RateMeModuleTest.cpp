/*
 * Checks the rules of the rating dialogue: which language its text and voice come in, and when
 * platform, network or stored answers refuse a show. The fixture starts each test as an Android
 * device with a local network, where a show is allowed, and a test then changes one condition. The
 * module, the language, the preferences and the resource root are all static, so tests that change
 * stored data or resources reset the module before each case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/SoundLookup.h"
#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/platform/Application.h"
#include "scenes/rateme/RateMeModule.h"
#include "tests/support/Harness.h"

namespace {

using RateMePlugin::RateMeModule;
using TOLM::Localization::Language;

class RateMeModuleTest : public ::testing::Test {
 protected:
  RateMeModuleTest() {
    harness.SetPlatform(Engine::RuntimePlatform::Android);
    harness.SetReachability(Engine::NetworkReachability::LocalNetwork);
    // A non-forced show needs the game clock past the last hiding (0 at start).
    harness.AddScene("Empty", [] {});
    harness.Start();
    harness.RunFrames(2);
  }
  Testing::Harness harness;
};

// Hebrew has its text but no voice line of its own.
TEST_F(RateMeModuleTest, SpeaksTheLanguageAndFallsBackToTheEnglishVoice) {
  struct Case {
    Language language;
    const char* text_starts;
    const char* clip;
  };
  const Case cases[] = {
      {Language::English, "Do you like", "rateme_English"},
      {Language::Russian, "Тебе нравится", "rateme_Russian"},
      {Language::Hebrew, "אתה אוהב", "rateme_English"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Engine::EnumNames<Language>::ToString(c.language)));
    TOLM::Audio::SoundLookup::SetLanguage(c.language);
    // A search from position 0 backwards can only match at the very start, so 0 means that the
    // text begins with these words.
    EXPECT_EQ(RateMeModule::GetLocalisedText().rfind(c.text_starts, 0), 0u)
        << RateMeModule::GetLocalisedText();
    // Stops the test here, because the next line dereferences the clip.
    ASSERT_TRUE(RateMeModule::GetLocalisedAudio());
    EXPECT_EQ(RateMeModule::GetLocalisedAudio()->Name(), c.clip);
  }
}

// A project with only English and Russian lines: Russian's neighbours read Russian, the rest
// English.
TEST_F(RateMeModuleTest, RussiansNeighboursFallBackToRussianThenEnglish) {
  namespace fs = std::filesystem;
  // Remembered so that the root can be set back at the end. It is static and later tests need the
  // shipped files.
  const fs::path shipped = Engine::Resources::Root();
  const fs::path root = fs::path(::testing::TempDir()) / "rateme_two_languages";
  fs::create_directories(root / "RateMeModuleRes");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read. The Klingon line names no known language and must not disturb the others.
  std::ofstream(root / "RateMeModuleRes" / "RateMeText.txt")
      << "English:Do you like Flumo?\nRussian:Тебе нравится Флумо?\nKlingon:skipped\n";
  for (const char* clip : {"rateme_English.ogg", "rateme_Russian.ogg"})
    fs::copy_file(shipped / "RateMeModuleRes" / clip, root / "RateMeModuleRes" / clip,
                  fs::copy_options::overwrite_existing);
  Engine::Resources::SetRoot(root);
  for (const auto& [language, text] : {std::pair{Language::Ukrainian, "Тебе нравится Флумо?"},
                                       std::pair{Language::Belarusian, "Тебе нравится Флумо?"},
                                       std::pair{Language::Japanese, "Do you like Flumo?"}}) {
    SCOPED_TRACE(std::string(Engine::EnumNames<Language>::ToString(language)));
    // Each language starts from a reset module, so nothing kept from the case before can answer
    // for it.
    RateMeModule::Reset();
    TOLM::Audio::SoundLookup::SetLanguage(language);
    EXPECT_EQ(RateMeModule::GetLocalisedText(), text);
  }
  Engine::Resources::SetRoot(shipped);
}

// Even a forced show, the second argument, is refused on desktop, and the refused try is not
// counted.
TEST_F(RateMeModuleTest, DesktopNeverShowsTheDialogue) {
  harness.SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, true));
  EXPECT_FALSE(RateMeModule::IsVisible());
  EXPECT_EQ(RateMeModule::ShownThisRun(), 0);
}

TEST_F(RateMeModuleTest, StoredAnswersEndTheDialogueForGood) {
  struct Case {
    const char* key;
    int value;
    bool valid;
  };
  // One positive answer ends the dialogue, a negative one does so at 2 and a plain close at 3. The
  // values just below, 1 and 2, still allow it.
  const Case cases[] = {
      {RateMeModule::kPositiveKey, 1, false}, {RateMeModule::kNegativeKey, 1, true},
      {RateMeModule::kNegativeKey, 2, false}, {RateMeModule::kClosedKey, 2, true},
      {RateMeModule::kClosedKey, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
    RateMeModule::Reset();
    // Only one key may be set in each case, or the positive answer of the first would refuse all
    // the later ones.
    Engine::PrefsStore::DeleteAll();
    Engine::PrefsStore::SetInt(c.key, c.value);
    EXPECT_EQ(RateMeModule::IsValidEvaluation(), c.valid);
    // Not forced, so the stored answer decides: platform and network already allow the show.
    EXPECT_EQ(RateMeModule::ShowDialogue(true, false, true), c.valid);
  }
}

TEST_F(RateMeModuleTest, OfflineRefusesAShowThatIsNotForced) {
  harness.SetReachability(Engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, true));
  // Forcing gets past the missing network and leaves the dialogue in the state ShowOnScene.
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, true));
  EXPECT_EQ(RateMeModule::State(), RateMeModule::DialogState::ShowOnScene);
}

}  // namespace
