/*
 * Plays the horizontal bar level by tapping one button that fills the effort bar. Flumo first has
 * to jump up, which takes two seconds, so most tests run 2.1 s before they tap. From then on the
 * fill drives his animation speed, a full bar pays for one pull-up and closes while it drains, and
 * the end of the clock stops both. The tests read the bar, the animator, the timer and the pay
 * side by side to check that they change together.
 */
#include "engine/anim/Animator.h"
#include "game/horizontalbar/PullingUpController.h"
#include "game/indicators/Indicator.h"
#include "game/scenes/HorizontalBarScene.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/PauseManager.h"

namespace {

class PullingUpControllerTest : public LevelFixture {
 protected:
  PullingUpControllerTest() : LevelFixture(HorizontalBarScene::kName, &HorizontalBarScene::Build) {
    Start();
  }
  ~PullingUpControllerTest() override { TOLM::PauseManager::SetPause(false); }

  static PullingUpController& Controller() { return *PullingUpController::GetInstance(); }
  static Engine::Animator& Flumo() { return *Find("Flumo").GetComponent<Engine::Animator>(); }
  void TapPullUp() { Tap("PullUpButton"); }
  // Taps until the bar is full; false when it never filled.
  bool FillTheBar() {
    // Looks at the stopped flag and not at the fill, since a bar that drains to reopen drops its
    // level to 0 at once. The limit of 30 ends the loop if taps are being ignored.
    for (int tap = 0; tap < 30; ++tap) {
      TapPullUp();
      if (Indicator::GetInstance()->IsStopped()) return true;
    }
    return false;
  }
};

TEST_F(PullingUpControllerTest, FlumoJumpsUpAfterTwoSecondsAndOnlyThenTapsAndTheClockCount) {
  EXPECT_TRUE(Find("HorizontalBar").ActiveSelf());
  RunSeconds(1.9);
  TapPullUp();
  EXPECT_EQ(BarFill(), 0);
  EXPECT_FLOAT_EQ(GameTimer::GetInstance()->TimeLeft(), 60);
  RunSeconds(0.2);
  EXPECT_EQ(Consumed("Flumo", "horizontalBarJump"), 1);
  EXPECT_TRUE(Playing("hp-31", true));
  TapPullUp();
  EXPECT_NEAR(BarFill(), PullingUpController::TAP_STEP, 0.005f);
  // The clock starts with the jump and not with the scene, so 1.1 s after it just one second is
  // gone.
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(GameTimer::GetInstance()->TimeLeft(), 59);
}

TEST_F(PullingUpControllerTest, TheHangingSpeedsUpWithTheBar) {
  RunSeconds(2.1);
  for (int tap = 0; tap < 5; ++tap) TapPullUp();
  EXPECT_NEAR(Flumo().speed, 1 + 1.5f * BarFill(), 1e-4f);
  // A speed above 1.5 needs a fill above a third: at 0.4 the formula gives 1 + 1.5 * 0.4 = 1.6.
  EXPECT_GT(Flumo().speed, 1.5f);
}

TEST_F(PullingUpControllerTest, AFullBarIsOnePullUpAndTapsWhileItDrainsAreIgnored) {
  RunSeconds(2.1);
  ASSERT_TRUE(FillTheBar());
  EXPECT_FLOAT_EQ(Flumo().speed, 1);
  harness.RunFrames(1);
  EXPECT_EQ(Consumed("Flumo", "horizontalBarMakeLift"), 1);
  EXPECT_EQ(Flumo().CurrentStateName(), "lift");
  RunSeconds(0.7);
  // These taps start 0.7 s into the drain and take about a third of a second, so they fall inside
  // its 1.5 s. The further second below carries the run past its end.
  for (int tap = 0; tap < 10; ++tap) TapPullUp();
  EXPECT_EQ(BarFill(), 0) << "draining: the taps went nowhere";
  EXPECT_FLOAT_EQ(Flumo().speed, 1);
  RunSeconds(1);
  EXPECT_EQ(Kkal(), PullingUpController::PULL_UP_AWARD) << "one pull-up";
  EXPECT_FALSE(Indicator::GetInstance()->IsStopped()) << "open again, empty";
  EXPECT_EQ(Flumo().CurrentStateName(), "hang");
  TapPullUp();
  EXPECT_NEAR(BarFill(), PullingUpController::TAP_STEP, 0.005f);
}

TEST_F(PullingUpControllerTest, TheEndLetsGoStopsTheTapsAndShowsThePanelThreeSecondsLater) {
  RunSeconds(2.1);
  for (int tap = 0; tap < 6; ++tap) TapPullUp();
  GameTimer::GetInstance()->ForceEndGame();
  ASSERT_TRUE(harness.RunUntil([] { return Controller().IsOver(); }, 90));
  EXPECT_FLOAT_EQ(Flumo().speed, 1);
  harness.RunFrames(1);
  EXPECT_EQ(Consumed("Flumo", "horizontalBarJumpOut"), 1);
  const float fill = BarFill();
  TapPullUp();
  // At most, not equal, because the bar may go on draining during the frames the tap takes.
  EXPECT_LE(BarFill(), fill);
  EXPECT_FLOAT_EQ(Flumo().speed, 1) << "the draining bar no longer drives the speed";
  // The frame and the tap above already used a few frames, so 2.9 s more stays just short of three
  // seconds and the next 0.2 s passes them.
  RunSeconds(2.9);
  EXPECT_FALSE(EndGamePanel::GetInstance()->IsShown());
  RunSeconds(0.2);
  EXPECT_TRUE(EndGamePanel::GetInstance()->IsShown());
  EXPECT_EQ(Flumo().CurrentStateName(), "landed");
}

TEST_F(PullingUpControllerTest, APausedGameStandsStill) {
  RunSeconds(2.1);
  for (int tap = 0; tap < 6; ++tap) TapPullUp();
  SetPauseMenuAside();
  TOLM::PauseManager::SetPause(true);
  harness.RunFrames(2);
  const float fill = BarFill();
  const float left = GameTimer::GetInstance()->TimeLeft();
  for (int tap = 0; tap < 20; ++tap) TapPullUp();
  RunSeconds(3);
  EXPECT_FLOAT_EQ(BarFill(), fill) << "no drain, no taps";
  EXPECT_EQ(GameTimer::GetInstance()->TimeLeft(), left);
  EXPECT_EQ(Promised(), 0);
  TOLM::PauseManager::SetPause(false);
  // Filling from the frozen level shows that both the bar and the button work again.
  ASSERT_TRUE(FillTheBar()) << "and plays on after the pause";
}

}  // namespace
