/*
 * Plays the jump rope level with one button, whose taps raise a bar that drains by itself. Slow
 * taps give a few practice skips, while quick ones lift the bar over a start line and Flumo skips
 * on until it falls to the lower stop line. StartSkipping() and KeepSkipping() bring a test into
 * that state and hold it there. The tests then compare the bar, the pay, the clock and the
 * animator's states, also across a pause and at the end of the game.
 */
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/indicators/Indicator.h"
#include "game/jumprope/RopeJumpProcess.h"
#include "game/scenes/JumpRopeScene.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/PauseManager.h"

namespace {

class RopeJumpProcessTest : public LevelFixture {
 protected:
  RopeJumpProcessTest() : LevelFixture(JumpRopeScene::kName, &JumpRopeScene::Build) { Start(); }
  ~RopeJumpProcessTest() override { TOLM::PauseManager::SetPause(false); }

  static RopeJumpProcess& Process() { return *RopeJumpProcess::GetInstance(); }
  void TapJump() { Tap("JumpButton"); }
  // Taps until Flumo skips on; false when he never starts.
  bool StartSkipping() {
    // Three frames between taps leave the drain little time, so the bar climbs. The limit of 30
    // keeps a level that never responds from hanging the test.
    for (int tap = 0; tap < 30 && !Process().IsJumping(); ++tap) {
      TapJump();
      harness.RunFrames(3);
    }
    return Process().IsJumping();
  }
  // A tap every eight frames: the bar stays high.
  void KeepSkipping(double seconds) {
    // The tap itself takes two frames and the wait six. The time is rounded up to whole steps: 1.3
    // s is 78 frames, which gives ten taps and 80 frames.
    for (long frame = 0; frame < std::lround(seconds * 60); frame += 8) {
      TapJump();
      harness.RunFrames(6);
    }
  }
  std::vector<std::string> States() {
    return Find("Flumo").GetComponent<Engine::Animator>()->EnteredStates();
  }
};

TEST_F(RopeJumpProcessTest, OnlyTheThirdSixthAndNinthTapsGivePracticeSkips) {
  // Slow taps: the drain takes back almost all of each one, so Flumo never skips on.
  for (int tap = 1; tap <= 12; ++tap) {
    TapJump();
    RunSeconds(0.5);
    ASSERT_FALSE(Process().IsJumping()) << "tap " << tap;
  }
  RunSeconds(1.3);
  EXPECT_EQ(Process().ClickedTimes(), 12);
  // Twelve taps were counted but three paid, so the pay follows the practice skips and not the
  // taps.
  EXPECT_EQ(Kkal(), 3 * RopeJumpProcess::PRACTICE_AWARD);
  const std::vector<std::string> states = States();
  EXPECT_EQ(std::count(states.begin(), states.end(), "skip"), 3) << "one skip each";
  EXPECT_EQ(Find("Flumo").GetComponent<Engine::Animator>()->CurrentStateName(), "ready");
  for (int tap : {3, 6, 9})
    EXPECT_TRUE(harness.Log().Contains(Engine::LogType::Info,
                                       "Rope: practice skip at tap " + std::to_string(tap)));
  EXPECT_FALSE(harness.Log().Contains(Engine::LogType::Info, "Rope: practice skip at tap 12"));
}

TEST_F(RopeJumpProcessTest, ABarBetweenTheStopAndStartLinesKeepsWhateverFlumoDoes) {
  Indicator& bar = *Indicator::GetInstance();
  // With no drain the bar stays exactly where the test puts it, for both passes of the loop.
  bar.decreaseValue = 0;
  for (const bool skipping : {false, true}) {
    SCOPED_TRACE(skipping ? "skipping" : "standing");
    if (skipping) {
      ASSERT_TRUE(StartSkipping());
    }
    // Within one frame: the game never sees the bar anywhere but on its new level.
    bar.DecreaseFillAmount(1);
    // 0.645 lies between the two lines, so this level must neither start a standing Flumo nor stop
    // a skipping one. Emptying the bar first makes the level the same in both passes.
    bar.IncreaseFillAmount(0.645f);
    harness.RunFrames(30);
    EXPECT_NEAR(BarFill(), 0.645f, 1e-5f);
    EXPECT_EQ(Process().IsJumping(), skipping);
  }
}

TEST_F(RopeJumpProcessTest, SkippingPaysEveryFewTenthsOfASecondAndStopsWhenTheBarFalls) {
  RunSeconds(6.5);  // past the trainer's lines
  ASSERT_TRUE(StartSkipping());
  EXPECT_TRUE(Playing("Prigaet na skokalke"));
  KeepSkipping(1.3);
  // Takes the pay so far as a base, so practice skips and earlier awards do not count in the range
  // below.
  const int start = Promised();
  KeepSkipping(4.5);  // ten awards, give or take the one under way
  const int skipping_pay = Promised() - start;
  // Ten awards in 4.5 s means one about every 0.45 s; one more or less is allowed because the
  // window can begin or end in the middle of an interval.
  EXPECT_GE(skipping_pay, 9 * RopeJumpProcess::SKIP_AWARD);
  EXPECT_LE(skipping_pay, 11 * RopeJumpProcess::SKIP_AWARD);
  EXPECT_TRUE(Process().IsJumping());
  ASSERT_TRUE(harness.RunUntil([] { return !Process().IsJumping(); }, 5 * 60));
  EXPECT_LE(BarFill(), RopeJumpProcess::STOP_FILL);
  // RunUntil() ends as soon as he stands, so the fill must still be within 0.02 under the stop
  // line; a larger gap would mean he stopped late.
  EXPECT_GT(BarFill(), RopeJumpProcess::STOP_FILL - 0.02f);
  EXPECT_FALSE(Playing("Prigaet na skokalke"));
  // Gives awards that are still on their way time to reach the total before it is taken as the
  // base.
  RunSeconds(1.5);
  const int stopped = Kkal();
  RunSeconds(2);
  EXPECT_EQ(Kkal(), stopped) << "no pay while standing";
  EXPECT_EQ(Find("Flumo").GetComponent<Engine::Animator>()->CurrentStateName(), "ready");
}

TEST_F(RopeJumpProcessTest, AFullBarOpensAgainAtOnce) {
  // Nothing runs between these taps but the frames they take themselves, so the bar gets to the
  // top.
  for (int tap = 0; tap < 15; ++tap) TapJump();
  Indicator& bar = *Indicator::GetInstance();
  EXPECT_FALSE(bar.IsStopped());
  harness.RunFrames(1);
  // A level below 1 after a frame shows that the drain is running again, which a stopped bar would
  // not do.
  EXPECT_LT(BarFill(), 1);
  const float drained = BarFill();
  TapJump();
  EXPECT_GT(BarFill(), drained) << "still takes taps";
}

TEST_F(RopeJumpProcessTest, TheEndStopsTheSkippingIgnoresTapsAndShowsThePanelTwoSecondsLater) {
  ASSERT_TRUE(StartSkipping());
  GameTimer::GetInstance()->ForceEndGame();
  ASSERT_TRUE(harness.RunUntil([] { return Process().IsOver(); }, 90));
  EXPECT_FALSE(Process().IsJumping());
  const int taps = Process().ClickedTimes();
  // Calls the handler directly, so the check does not depend on whether the button can still be
  // tapped.
  Process().PressButton_OnClick();
  EXPECT_EQ(Process().ClickedTimes(), taps);
  RunSeconds(1.9);
  EXPECT_EQ(Find("Flumo").GetComponent<Engine::Animator>()->CurrentStateName(), "ready")
      << "the last skip landed";
  EXPECT_FALSE(EndGamePanel::GetInstance()->IsShown());
  RunSeconds(0.2);
  EXPECT_TRUE(EndGamePanel::GetInstance()->IsShown());
  EXPECT_FALSE(Find("JumpButton").ActiveSelf());
}

TEST_F(RopeJumpProcessTest, APausedGameStandsStill) {
  ASSERT_TRUE(StartSkipping());
  KeepSkipping(1);
  SetPauseMenuAside();
  TOLM::PauseManager::SetPause(true);
  harness.RunFrames(2);
  const float fill = BarFill();
  const int promised = Promised();
  const float left = GameTimer::GetInstance()->TimeLeft();
  const int taps = Process().ClickedTimes();
  // Ten taps half a second apart would move the bar, the clock and the tap count in a running
  // game; here all of them must keep the values read above.
  for (int i = 0; i < 10; ++i) {
    TapJump();
    RunSeconds(0.5);
  }
  EXPECT_FLOAT_EQ(BarFill(), fill);
  EXPECT_EQ(Promised(), promised);
  EXPECT_EQ(GameTimer::GetInstance()->TimeLeft(), left);
  EXPECT_EQ(Process().ClickedTimes(), taps) << "taps meant for the paused level are ignored";
  // He is still skipping because the frozen bar never sank to the stop line.
  EXPECT_TRUE(Process().IsJumping());
  TOLM::PauseManager::SetPause(false);
  KeepSkipping(1);
  EXPECT_GT(Promised(), promised) << "and goes on after the pause";
}

TEST_F(RopeJumpProcessTest, TheTrainerSaysHisTwoLines) {
  RunSeconds(2.1);
  EXPECT_TRUE(Playing("hp-12", true));
  // The second line has no fixed moment here; the test allows it ten seconds after the first was
  // heard.
  ASSERT_TRUE(harness.RunUntil([] { return Playing("hp-13", true); }, 10 * 60));
}

}  // namespace
