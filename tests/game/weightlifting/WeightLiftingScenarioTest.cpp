/*
 * Drives one weight-lifting round through the real scenes, from the main menu to the map, and
 * checks what the round leaves behind. The steps build on each other: the menu must be loaded
 * before the level is requested, the bar lifted before the balancing starts, and the end panel
 * shown before its button is tapped. The score read at the end is the reference for both the label
 * on the panel and the stored value.
 */
#include "engine/content/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/progress/AppData.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "game/shell/Score.h"
#include "game/weightlifting/WeightLiftProcess.h"
#include "scenes/SceneLoader.h"
#include "tests/game/weightlifting/WeightLiftingFixture.h"

namespace {

// The whole level as a child plays it: fill the bar, balance until the time is out, watch the
// stars, go back to the map.
class WeightLiftingScenarioTest : public WeightLiftingFixture {
 protected:
  WeightLiftingScenarioTest() : WeightLiftingFixture(true) {}
};

TEST_F(WeightLiftingScenarioTest, AFullGameStoresItsKilocaloriesAndFiveStarsAndReturnsToTheMap) {
  Start();
  // The scene name alone is not enough: the loader must also be idle before the next switch is
  // requested.
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        return harness.ActiveSceneName() == "MainMenu" && !TOLM::SceneLoader::IsLoadingLevel();
      },
      600));
  AppData::GetInstance().SetCurrentGameScene(GameScenes::WEIGHT_LIFTING);
  ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::WeightLiftingScene));
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        return harness.ActiveSceneName() == "WeightLiftingScene" &&
               Find("Flumo").ActiveInHierarchy();
      },
      600))
      << harness.ActiveSceneName();
  RunSeconds(2.5);
  ASSERT_TRUE(LiftTheBarbell());
  Balance(65);
  ASSERT_TRUE(harness.Log().Contains(Engine::LogType::Info, "Game ended"))
      << "Flumo stayed between the bounds until the time was out";
  // The panel is a singleton reached through a pointer, dereferenced here because the log check
  // above has already proved that the game ended.
  EndGamePanel& panel = *EndGamePanel::GetInstance();
  ASSERT_TRUE(panel.IsShown());
  // The return button grows into view, so the test waits for full scale before it works out where
  // to tap.
  ASSERT_TRUE(harness.RunUntil(
      [&] { return Find("ReturnButton").GetTransform().LocalScale().x >= 1; }, 20 * 60));

  // Read once, so that the label and the stored score are compared with the same number.
  const int total = Score::GetInstance()->GetBurntKkal();
  EXPECT_GT(total, 2000) << "a lift, half a minute of balancing and the end bonus";
  EXPECT_EQ(panel.score->GetText(), std::to_string(total));
  EXPECT_EQ(Engine::PrefsStore::GetInt("score0x243"), total);
  EXPECT_EQ(Engine::PrefsStore::GetInt("starsCount_4"), 5);
  EXPECT_EQ(Engine::PrefsStore::GetInt("games_played_total_228"), 1);

  harness.Tap(ScreenCentreOf("ReturnButton"));
  // Over a minute in, the desktop's house advertisement comes between the level and the map.
  EXPECT_TRUE(harness.TapOverlayButton("X")) << "its close button appears";
  EXPECT_TRUE(harness.RunUntil([&] { return harness.ActiveSceneName() == "MapScene"; }, 300));
}

}  // namespace
