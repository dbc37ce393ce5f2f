#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/GameSetup.h"
#include "game/autoplay/SceneWatch.h"
#include "game/menu/GoToSceneMenu.h"
#include "game/menu/MainMenuController.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"
#include "tests/support/Harness.h"
#include "ui/PauseManager.h"

namespace {

// The game from its start, settled in the main menu.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
    RunUntilSettledIn("MainMenu");
  }
  ~MainMenuTest() override { AppData::ResetInstance(); }

  void RunUntilSettledIn(const std::string& scene) {
    ASSERT_TRUE(harness.RunUntil([&] { return SceneWatch::SettledIn(scene); }))
        << "never settled in " << scene;
  }

  // Where the age button is drawn, in pointer pixels.
  static Engine::Vector2 AgeButton(bool five_plus) {
    for (const auto& object : Engine::World::Current().Objects())
      if (const auto* button = object->GetComponent<GoToSceneMenu>();
          button && button->isFivePlus == five_plus) {
        Engine::Vector2 corners[4];
        Engine::RectTransform::Of(*button)->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
      }
    ADD_FAILURE() << "no age button";
    return {};
  }

  // The loudest sample mixed since the last call.
  static float MixedPeak() {
    std::vector<float> block(2 * 1024);
    float peak = 0;
    while (Engine::AudioSystem::GetMixer().Read(block.data(), 1024) > 0)
      for (const float sample : block) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  Testing::Harness harness;
};

TEST_F(MainMenuTest, TheStartUpOpensTheMenuWhereFlumoAdmiresHimselfToMusic) {
  EXPECT_EQ(harness.GetRuntime().SceneHistory(),
            (std::vector<std::string>{"InitScene", "MainMenu"}));
  const auto* menu = Engine::World::Current().FindComponent<MainMenuController>();
  ASSERT_TRUE(menu && menu->flumo);
  const auto states = menu->flumo->EnteredStates();
  EXPECT_NE(std::find(states.begin(), states.end(), "watchHerself"), states.end());
  const std::array<const char*, 3> loops{"Loop 4 song", "Loop 6 song", "Loop 25 song"};
  EXPECT_TRUE(std::any_of(loops.begin(), loops.end(), [](const char* loop) {
    return TOLM::Audio::AudioController::IsSoundPlaying(loop, TOLM::Audio::StreamGroup::MUSIC);
  }));
}

TEST_F(MainMenuTest, EachAgeButtonStoresItsModeAndOpensTheMap) {
  for (const bool five_plus : {false, true}) {
    AppData::GetInstance().SetIsGameFivePlus(!five_plus);
    harness.Tap(AgeButton(five_plus));
    RunUntilSettledIn("MapScene");
    EXPECT_EQ(AppData::GetInstance().IsGameFivePlus(), five_plus);
    ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MainMenu));
    RunUntilSettledIn("MainMenu");
  }
}

// Mended: a click whose switch the loader refuses stored its mode all the same. (The fade screen
// swallows taps during a switch; a click that still gets through must not change the mode.)
TEST_F(MainMenuTest, AnAgeClickedWhileAnotherSwitchRunsChangesNothing) {
  harness.Tap(AgeButton(false));
  ASSERT_TRUE(TOLM::SceneLoader::IsLoadingLevel());
  for (const auto& object : Engine::World::Current().Objects())
    if (const auto* age = object->GetComponent<GoToSceneMenu>(); age && age->isFivePlus)
      object->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(harness.Log().Contains(
      Engine::LogType::Error,
      "SceneLoader ► There is still a transition to the scene, so the next transition is "
      "impossible!"));
  RunUntilSettledIn("MapScene");
  EXPECT_FALSE(AppData::GetInstance().IsGameFivePlus());
}

// From the tap to the mixer: the project's click sound plays on the real effects group and is
// heard while the pause holds everything else (the menu's music among it).
TEST_F(MainMenuTest, AButtonsClickIsHeardThroughTheEffectsGroupEvenWhilePaused) {
  using TOLM::Audio::AudioController;
  using TOLM::Audio::StreamGroup;
  const std::string click = TOLM::TOLMSettings::settings().click_btn_sound;
  TOLM::PauseManager::SetPause(true);
  harness.RunFrames(1);
  MixedPeak();
  harness.RunFrames(5);
  ASSERT_EQ(MixedPeak(), 0) << "the paused music is silent";
  harness.Tap(AgeButton(true));
  EXPECT_TRUE(AudioController::IsSoundPlaying(click, StreamGroup::FX));
  EXPECT_FALSE(AudioController::IsSoundPlaying(click, StreamGroup::VOICE));
  harness.RunFrames(5);
  EXPECT_GT(MixedPeak(), 0.01f);
}

}  // namespace
