/*
 * Checks what outlives a run of the game and what must not. Each run is a Harness of its own; the
 * test copies the prefs text of one run, destroys it and starts the next from that text. Stored
 * volumes, mutes and the vibration choice must come back, while groups, added clips, the language
 * and listeners must start afresh although they are reached through static calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioStartup.h"
#include "audio/SoundLookup.h"
#include "audio/Vibration.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/PrefsStore.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/TOLMSettings.h"
#include "tests/support/Harness.h"

namespace TOLM::Audio {
namespace {

using Engine::PrefsStore;

// Runs one after another, as launches of the game are; a run may start from the prefs file
// the last one left on disk. Ending a run writes nothing, as when a phone kills the game.
class AudioRunsTest : public ::testing::Test {
 protected:
  AudioRunsTest() {
    // The initializers are kept for the whole process, so those of an earlier test are cleared
    // before the audio ones are added; otherwise they would pile up.
    Engine::StartupInitializers::Clear();
    RegisterStartup();
    TOLMSettings::ReloadForTests();
  }

  static std::unique_ptr<Testing::Harness> StartRun(const std::string& prefs_file = "") {
    auto run = std::make_unique<Testing::Harness>();
    if (!prefs_file.empty()) {
      // The file has to be written before the store is opened, and both before Start, because
      // start-up is where the stored choices are applied.
      std::ofstream(run->DataDir() / "prefs.json") << prefs_file;
      PrefsStore::Open(run->DataDir());
    }
    run->AddScene("InitScene", [] {});
    run->Start();
    return run;
  }

  static std::string SavedPrefs() {
    // Read from the disk and not from the store, so a value that was set but not yet saved is
    // missing, as it would be after a kill.
    std::ifstream file(PrefsStore::FilePath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(AudioRunsTest, TheMasterVolumeSurvivesAKilledRun) {
  auto first = StartRun();
  AudioControllerBase::SetVolume(0.005f, true);
  // The save waits for the next frame; without this one the file would not hold the volume yet.
  first->RunFrames(1);
  // Taken while the run still lives, since the file lies in that run's data directory.
  const std::string prefs = SavedPrefs();
  first.reset();

  auto second = StartRun(prefs);
  EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.005f);
  EXPECT_TRUE(ADS::Core::AdsInterop::IsMutedAdSounds()) << "the ads hear the restored volume";
}

TEST_F(AudioRunsTest, GroupAndVibrationChoicesSurviveAKilledRun) {
  auto first = StartRun();
  AudioController::MuteStreams(StreamGroup::FX, true, true);
  AudioController::GetGroup(StreamGroup::VOICE).SetVolume(0.4f, true);
  Vibration::SetEnabled(false, true);
  first->RunFrames(1);
  const std::string prefs = SavedPrefs();
  first.reset();

  auto second = StartRun(prefs);
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::FX).IsMuted());
  // MUSIC was not touched, so a mute must come back for its own group only.
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
  EXPECT_FLOAT_EQ(AudioController::GetStreamVolume(StreamGroup::VOICE), 0.4f);
  EXPECT_FLOAT_EQ(AudioController::GetStreamVolume(StreamGroup::FX), 1);
  EXPECT_FALSE(Vibration::IsEnabled());
}

TEST_F(AudioRunsTest, OnlyAStoredMuteOfOneMutes) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"1", true}, {"0", false}, {"2", false}, {"-1", false}};
  for (const auto& [stored, muted] : cases) {
    SCOPED_TRACE(stored);
    // Each run ends with its turn of the loop, before the next one starts with another stored
    // value.
    auto run = StartRun(R"({"int": {"tolmgroupmutedVOICE": )" + stored + "}}");
    EXPECT_EQ(AudioController::GetGroup(StreamGroup::VOICE).IsMuted(), muted);
  }
}

TEST_F(AudioRunsTest, ANewRunStartsWithFreshGroupsAndClips) {
  auto first = StartRun();
  SoundLookup::AddSound(Engine::AudioClip::FromSamples("from the first run", 1, 48000,
                                                       std::vector<float>(48000, 0.1f)),
                        false);
  SoundLookup::SetLanguage(Localization::Language::Russian);
  // A loop, so the sound is still playing when its run is destroyed and its channel would show up
  // in the next run's group.
  AudioController::PlaySound("from the first run", StreamGroup::FX, 1, true);
  first.reset();

  auto second = StartRun();
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::FX).Elements().empty());
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::FX).SourceHolder());
  EXPECT_EQ(SoundLookup::GetLanguage(), Localization::Language::English);
  EXPECT_FALSE(SoundLookup::GetSound("from the first run"));
  EXPECT_TRUE(SoundLookup::GetSound("VISTOK"));
}

TEST_F(AudioRunsTest, ListenersOfTheLayerEndWithTheirRun) {
  int vibration_heard = 0;
  auto first = StartRun();
  Vibration::OnVibroEnabled([&](bool) { ++vibration_heard; });
  first.reset();

  auto second = StartRun();
  // The setting really changes here, so a listener kept from the first run would be called and
  // counted.
  Vibration::SetEnabled(false);
  EXPECT_EQ(vibration_heard, 0);
}

}  // namespace
}  // namespace TOLM::Audio
