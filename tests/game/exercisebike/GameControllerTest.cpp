/*
 * Plays the exercise bike level through taps on its two pedals and checks the count, pay,
 * animation triggers and end panel. The fixture starts the scene in its constructor, so each test
 * begins with a running level and a clock that is already due to count. Presses alternate between
 * the pedals: a counted one hands the turn to the other side, and two counted ones make a paid
 * turn.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/exercisebike/GameController.h"
#include "game/indicators/PedalController.h"
#include "game/scenes/ExersizeBikeScene.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "game/shell/TrainerController.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/PauseManager.h"

namespace {

class GameControllerTest : public LevelFixture {
 protected:
  GameControllerTest() : LevelFixture(ExersizeBikeScene::kName, &ExersizeBikeScene::Build) {
    Start();
  }
  // Lifts the pause here because a failed ASSERT leaves a test early and would skip a reset at its
  // end.
  ~GameControllerTest() override { TOLM::PauseManager::SetPause(false); }

  static GameController& Game() { return *GameController::GetInstance(); }
  static PedalController& Pedal(int side) { return *Game().pedals[side]; }
  static Engine::Color Colour(const std::string& pedal) {
    return Find(pedal).GetComponent<Engine::Image>()->color;
  }
  void Press(const char* pedal) {
    Tap(pedal);
    harness.RunFrames(10);
  }
};

TEST_F(GameControllerTest, TheRightPedalComesFirstAndTheClockRunsAtOnce) {
  RunSeconds(0.6);
  EXPECT_TRUE(Pedal(GameController::RIGHT).IsActive());
  EXPECT_FALSE(Pedal(GameController::LEFT).IsActive());
  EXPECT_EQ(Colour("RightPedal"), (Engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(Colour("LeftPedal"), (Engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(Consumed("Flumo", "vehicleStart"), 1);
  Press("LeftPedal");
  EXPECT_EQ(Game().Count(), 0) << "the red pedal does nothing";
  Press("RightPedal");
  EXPECT_EQ(Game().Count(), 1);
  EXPECT_TRUE(Pedal(GameController::LEFT).IsActive());
  EXPECT_FALSE(Pedal(GameController::RIGHT).IsActive());
  // The 0.6 s and two presses of about 12 frames add up to the clock's first second, so it has
  // gone from 60 to 59.
  EXPECT_FLOAT_EQ(GameTimer::GetInstance()->TimeLeft(), 59);
}

TEST_F(GameControllerTest, TheSamePedalTwiceCountsOnceAndEveryTurnPaysAndWhistles) {
  RunSeconds(7.5);  // the trainer's lines: he does not whistle while he talks
  ASSERT_TRUE(
      harness.RunUntil([] { return !TrainerController::GetInstance()->IsTalking(); }, 20 * 60));
  Press("RightPedal");
  Press("RightPedal");
  EXPECT_EQ(Game().Count(), 1);
  EXPECT_EQ(Promised(), 0) << "half a turn";
  Press("LeftPedal");
  EXPECT_EQ(Game().Count(), 2);
  EXPECT_EQ(Consumed("Flumo", "vehicleRight"), 1);
  EXPECT_EQ(Consumed("Flumo", "vehicleLeft"), 1);
  EXPECT_EQ(Consumed("Trainer", "whistle"), 1);
  RunSeconds(0.5);
  EXPECT_TRUE(Playing("VISTOK"));
  for (const char* pedal : {"RightPedal", "LeftPedal", "RightPedal", "LeftPedal"}) Press(pedal);
  RunSeconds(1.3);
  // The two counted presses above and these four make six, which is three turns; the repeated
  // right press adds nothing.
  EXPECT_EQ(Kkal(), 3 * GameController::TURN_AWARD);
}

TEST_F(GameControllerTest, TheEndStopsThePedalsAndShowsThePanelTwoSecondsLater) {
  RunSeconds(0.6);
  Press("RightPedal");
  GameTimer::GetInstance()->ForceEndGame();
  ASSERT_TRUE(harness.RunUntil([] { return Game().IsOver(); }, 90));
  // One right press has made the left pedal the one due, so this direct call would count if the
  // game were not over.
  Game().ClickLeftPedal();
  EXPECT_EQ(Game().Count(), 1);
  harness.RunFrames(1);
  EXPECT_EQ(Consumed("Flumo", "vehicleStop"), 1);
  // 1.9 s is still short of the two-second delay and 0.2 s more is past it, which pins the panel's
  // time from both sides.
  RunSeconds(1.9);
  EXPECT_FALSE(EndGamePanel::GetInstance()->IsShown());
  RunSeconds(0.2);
  EXPECT_TRUE(EndGamePanel::GetInstance()->IsShown());
  EXPECT_FALSE(Find("LeftPedal").ActiveSelf());
}

TEST_F(GameControllerTest, APausedGameStandsStill) {
  RunSeconds(0.6);
  SetPauseMenuAside();
  TOLM::PauseManager::SetPause(true);
  harness.RunFrames(2);
  const float left = GameTimer::GetInstance()->TimeLeft();
  Press("RightPedal");
  RunSeconds(2);
  EXPECT_EQ(Game().Count(), 0) << "taps meant for the paused level are ignored";
  EXPECT_TRUE(Pedal(GameController::RIGHT).IsActive());
  EXPECT_EQ(GameTimer::GetInstance()->TimeLeft(), left);
  TOLM::PauseManager::SetPause(false);
  Press("RightPedal");
  // One, not two: the press made during the pause was dropped, not kept for later.
  EXPECT_EQ(Game().Count(), 1);
}

}  // namespace
