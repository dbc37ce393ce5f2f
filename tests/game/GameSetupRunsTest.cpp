/*
 * Checks that a second launch of the whole game in the same process begins exactly as the first
 * one did. Launch brings a run to the main menu, Snapshot turns the visible static state into
 * lines of text, and ChangeEverything moves every one of those values. The first run is then
 * destroyed, and the snapshot of a second one has to equal the first run's fresh snapshot, so
 * state that survives the shutdown shows up as a differing line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/Vibration.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/PrefsStore.h"
#include "engine/format/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Network.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/BufferManager.h"
#include "foundation/NextFrameCall.h"
#include "game/GameSetup.h"
#include "game/progress/AppData.h"
#include "game/shell/EndGamePanel.h"
#include "scenes/SceneLoaderBase.h"
#include "tests/support/Harness.h"
#include "ui/PauseManager.h"

namespace {

using TOLM::Audio::AudioController;
using TOLM::Audio::StreamGroup;
using TOLM::SceneManagement::SceneLoaderBase;

// Does nothing: its address is what identifies the call, so Snapshot can look for the same call
// that ChangeEverything queued.
void Marker() {}
void OnLevelEnd() {}

// Launches the whole game and waits until the main menu is up, as a player sees it first.
std::unique_ptr<Testing::Harness> Launch() {
  auto run = std::make_unique<Testing::Harness>();
  // The game is set up on the runtime before Start, which then runs it.
  SetUpGame(run->GetRuntime());
  run->Start();
  Testing::Harness& h = *run;
  // Waits for both conditions, because the menu can already be the active scene while the loader
  // is still at work. EXPECT is used since ASSERT cannot return from a function that gives back a
  // value.
  EXPECT_TRUE(h.RunUntil(
      [&] { return h.ActiveSceneName() == "MainMenu" && !SceneLoaderBase::IsLoadingLevel(); }));
  return run;
}

// What a run can see of the global state, one "name=value" line per facade.
std::vector<std::string> Snapshot(Testing::Harness& run) {
  std::string history;
  // Keeps the order of the visits, so a scene left over from an earlier run would show.
  for (const std::string& scene : run.GetRuntime().SceneHistory()) history += scene + ",";
  const auto text = [](auto value) { return std::to_string(value); };
  // The entries are evaluated from top to bottom. The last one draws a number and so moves the
  // generator on, which makes a snapshot not quite free of side effects. The runs stay comparable
  // because each is read once, straight after its launch.
  return {
      "scenes=" + history,
      "loading=" + text(SceneLoaderBase::IsLoadingLevel()),
      "time_scale=" + text(Engine::Time::TimeScale()),
      "frames=" + text(Engine::Time::FrameCount()),
      "paused=" + text(TOLM::PauseManager::IsPaused()),
      "game_paused=" + text(TOLM::PauseManager::IsGamePaused()),
      "tweens=" + text(Engine::Tweens::ActiveCount()),
      "listener_volume=" + text(Engine::AudioListener::Volume()),
      "fx_muted=" + text(AudioController::GetGroup(StreamGroup::FX).IsMuted()),
      "voice_volume=" + text(AudioController::GetStreamVolume(StreamGroup::VOICE)),
      "ads_muted=" + text(TOLM::ADS::Core::AdsInterop::IsMutedAdSounds()),
      "vibration=" + text(TOLM::Audio::Vibration::IsEnabled()),
      "interstitial_shown=" + text(TOLM::ADS::Core::AdsInterop::interstitial_shown),
      "next_frame_marker=" +
          text(TOLM::NextFrameCall::Contains(TOLM::NextFrameCall::Call(&Marker))),
      "level_end_listeners=" + text(static_cast<bool>(EndGamePanel::onLevelEnd)),
      "buffer=" + text(TOLM::BufferManager::GetVar<int>("probe", -1)),
      "prefs_probe=" + text(Engine::PrefsStore::HasKey("probe")),
      "current_game=" + text(static_cast<int>(AppData::GetInstance().GetCurrentGameScene())),
      "platform=" + text(static_cast<int>(Engine::Application::Platform())),
      "screen=" + text(Engine::Screen::Width()) + "x" + text(Engine::Screen::Height()),
      "network=" + text(static_cast<int>(Engine::Network::Reachability())),
      "language=" + Engine::SystemInfo::Language(),
      "pointer_held=" + text(Engine::Input::PointerHeld()),
      "random=" + text(Engine::Random::Range(0, 1000000)),
  };
}

// Everything a player, the ads and the device can change in a run, left as it is when the run
// ends (as when a phone kills the game in the middle of a pause and a scene switch).
void ChangeEverything(Testing::Harness& run) {
  // The device values are changed first, so the scene switches below already run under them.
  run.SetPlatform(Engine::RuntimePlatform::Android);
  run.SetScreenSize(720, 1280);
  run.SetReachability(Engine::NetworkReachability::NotReachable);
  run.SetLanguage("Russian");
  AudioController::MuteStreams(StreamGroup::FX, true);
  AudioController::GetGroup(StreamGroup::VOICE).SetVolume(0.4f);
  TOLM::Audio::AudioControllerBase::SetVolume(0.5f);
  TOLM::ADS::Core::AdsInterop::SetMutedAdSounds(true);
  TOLM::Audio::Vibration::SetEnabled(false);
  AppData::GetInstance().SetCurrentGameScene(GameScenes::WEIGHT_LIFTING);
  // Never removed here: the listener has to be cleared by the end of the run.
  EndGamePanel::onLevelEnd += TOLM::SafeEvent<>::Handler(&OnLevelEnd);
  TOLM::BufferManager::SetVar("probe", 7);
  Engine::PrefsStore::SetInt("probe", 1);
  // This switch is carried through to the end, which puts MapScene into the scene history.
  SceneLoaderBase::SwitchToScene("MapScene");
  EXPECT_TRUE(run.RunUntil(
      [&] { return run.ActiveSceneName() == "MapScene" && !SceneLoaderBase::IsLoadingLevel(); }));
  // This one is left unfinished after a few frames, so the run ends while a scene is still
  // loading.
  SceneLoaderBase::SwitchToScene("MainMenu");
  run.RunFrames(3);
  // Paused only now, because the complete switch above has to finish first.
  TOLM::PauseManager::SetPause(true);
  run.RunFrames(2);
  TOLM::ADS::Core::AdsInterop::interstitial_shown = true;
  // Added after the last frame of this function, since the next frame would run the call and take
  // it out of the queue.
  TOLM::NextFrameCall::Add(TOLM::NextFrameCall::Call(&Marker));
  // Pressed and never released, so the pointer is still held when the run ends.
  Engine::Input::PointerDown(10, 10);
  Engine::Random::Range(0, 10);
  // The delay is far longer than the run, so all ten are still active when the tweens are counted.
  for (int i = 0; i < 10; ++i) Engine::Tweens::DelayedCall(100, [] {});
}

TEST(GameSetupRunsTest, ASecondRunStartsFromTheStateOfAFreshOne) {
  auto first = Launch();
  const std::vector<std::string> fresh = Snapshot(*first);
  ChangeEverything(*first);
  const std::vector<std::string> changed = Snapshot(*first);
  // ASSERT, because the loop uses one index for both lists.
  ASSERT_EQ(changed.size(), fresh.size());
  // A value that did not change would prove nothing about its reset. A line added to Snapshot
  // therefore needs a matching change in ChangeEverything.
  for (std::size_t i = 0; i < fresh.size(); ++i)
    EXPECT_NE(changed[i], fresh[i]) << "the first run did not change " << fresh[i];
  // The first run has to be gone before the second is launched, since both work on the same static
  // state.
  first.reset();

  auto second = Launch();
  // Compares everything at once, including the frame count and the next random number, so the
  // second run also has to reach the menu in the same number of frames.
  EXPECT_EQ(Snapshot(*second), fresh);
}

}  // namespace
