/*
 * Follows a weight-lifting round from the blocked intro to the end panel: taps fill the bar, a
 * full bar lifts the barbell, Flumo then walks and is steered, and a bound or the clock ends the
 * game. Most tests wait 2.1 s first, because taps during the two-second intro are swallowed. Two
 * things end up counted later than they are earned, the awards in flight and the panel, so the
 * tests either let them settle or add up what is promised. Process, timer and panel are reached
 * through their single instances, which belong to the scene loaded at that moment.
 */
#include "engine/anim/Animator.h"
#include "engine/format/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "foundation/GetScreen.h"
#include "game/common/CameraFraming.h"
#include "game/scenes/WeightLiftingScene.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "game/shell/GlobalScore.h"
#include "game/shell/LevelShell.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/TrainerController.h"
#include "game/weightlifting/WeightLiftProcess.h"
#include "tests/game/weightlifting/WeightLiftingFixture.h"

namespace {

class WeightLiftProcessTest : public WeightLiftingFixture {
 protected:
  static bool Blocked() { return ScreenOpacity::GetInstance()->IsBlocked(); }
  static GameTimer& Timer() { return *GameTimer::GetInstance(); }
  static bool PanelShown() { return EndGamePanel::GetInstance()->IsShown(); }
  // Lets the awards in flight land.
  void Settle() { RunSeconds(1.3); }
  // The kilocalories counted and on their way.
  static int Promised() {
    // Adds the labels still flying to the counter, so an award shows up here before it lands and a
    // test need not wait for the flight.
    int total = Kkal();
    for (GlobalScore* label : Find("Shell").GetComponentsInChildren<GlobalScore>())
      total += label->GetScore();
    return total;
  }
};

TEST_F(WeightLiftProcessTest, NarrowScreensBringTheTrainerOneUnitIn) {
  struct Case {
    int width, height;
    bool moved;
  };
  Start();
  // The widths are 1.5 and about 1.33 times the height for the moved cases, 1.6 and about 1.78 for
  // the others, so the switch lies between 1.5 and 1.6.
  for (const Case c : {Case{1200, 800, true}, Case{1024, 768, true}, Case{1280, 800, false},
                       Case{1280, 720, false}}) {
    // The size is set before the load, so that the scene is built for that screen.
    harness.SetScreenSize(c.width, c.height);
    harness.Scenes().LoadNow(WeightLiftingScene::kName);
    harness.RunFrames(1);
    // Framed first: as far from the view's left edge as at 16:9.
    const float framed =
        TOLM::GetScreen::left() + LevelShell::TRAINER_X + CameraFraming::REFERENCE_HALF_WIDTH;
    // TRAINER_X plus the reference half width is his distance from the left edge at 16:9; adding
    // the real left edge gives his place on this screen, and a narrow one puts him one unit
    // further right.
    EXPECT_NEAR(Find("Trainer").GetTransform().Position().x, framed + (c.moved ? 1.0f : 0.0f),
                1e-4f)
        << c.width << "x" << c.height;
  }
}

TEST_F(WeightLiftProcessTest, TheIntroBlocksTheScreenForTwoSecondsThenTheTrainerSpeaks) {
  Start();
  RunSeconds(1.9);
  EXPECT_TRUE(Blocked());
  TapLiftButton();
  EXPECT_EQ(BarFill(), 0) << "the dimmer swallows the tap";
  EXPECT_FLOAT_EQ(Timer().TimeLeft(), 60);
  RunSeconds(0.2);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(Playing("hp-18", true));
  RunSeconds(1.2);
  // The clock falls in whole seconds: about 1.2 s after the screen opens it reads exactly 59.
  EXPECT_FLOAT_EQ(Timer().TimeLeft(), 59) << "the clock runs";
  RunSeconds(3);
  EXPECT_TRUE(Playing("hp-19", true));
}

TEST_F(WeightLiftProcessTest, LiftTapsFillTheBarAndAFullBarLiftsTheBarbell) {
  Start();
  RunSeconds(2.1);
  TapLiftButton();
  // Allows a small difference, since the bar also drains with time.
  EXPECT_NEAR(BarFill(), 0.08f, 0.002f);
  EXPECT_EQ(Consumed("Flumo", "barbell_tremor"), 1);
  ASSERT_TRUE(LiftTheBarbell());
  // The animator takes up a trigger during a frame, so one more has to run before it can be
  // counted as consumed.
  harness.RunFrames(1);
  EXPECT_EQ(Consumed("Flumo", "barbellLift"), 1);
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(Process().IsMoving());
  Settle();
  EXPECT_EQ(Kkal(), WeightLiftProcess::LIFT_AWARD);
  EXPECT_TRUE(harness.RunUntil([] { return Process().IsMoving(); }, 150));
  EXPECT_FALSE(Blocked());
  const float start = HeroX();
  RunSeconds(0.5);
  // The speed is a distance per frame, and 0.5 s is 30 frames. The first direction is random,
  // hence the absolute value.
  EXPECT_NEAR(std::abs(HeroX() - start), 30 * WeightLiftProcess::SPEED_OF_MOVING, 0.05f);
  Settle();
  EXPECT_EQ(Kkal(), WeightLiftProcess::LIFT_AWARD + WeightLiftProcess::BALANCE_AWARD)
      << "the first balancing award comes at once";
}

TEST_F(WeightLiftProcessTest, TapsEitherSideOfFlumoSteerHimAndTheMarksFollow) {
  Start();
  RunSeconds(2.1);
  ASSERT_TRUE(LiftTheBarbell());
  harness.RunUntil([] { return Process().IsMoving(); }, 150);
  // The tap's side relative to Flumo decides the direction, so the point is worked out from where
  // he is at that moment.
  harness.Tap(ScreenPointOf(HeroX() - 2, 0));
  EXPECT_TRUE(Process().IsMovingLeft());
  EXPECT_TRUE(Find("MarkLeft").ActiveSelf());
  EXPECT_FALSE(Find("MarkRight").ActiveSelf());
  harness.Tap(ScreenPointOf(HeroX() + 2, 0));
  EXPECT_TRUE(Process().IsMovingRight());
  EXPECT_FALSE(Find("MarkLeft").ActiveSelf());
  EXPECT_TRUE(Find("MarkRight").ActiveSelf());

  const int walks = Consumed("Flumo", "barbellMoveRight");
  RunSeconds(3);  // long enough for the trainer to whistle again
  // Calls the handler directly, so the request surely reaches the process while he is already
  // walking right. It must not trigger the walk again.
  Process().MoveRight_OnClick();
  harness.RunFrames(2);
  EXPECT_EQ(Consumed("Flumo", "barbellMoveRight"), walks) << "already walking right";
  // The whistle's sound follows its trigger with a delay, so its absence can only be judged after
  // a wait.
  RunSeconds(0.6);
  EXPECT_FALSE(Playing("VISTOK")) << "no whistle for it either";
}

TEST_F(WeightLiftProcessTest, TheFirstDriftIsRightForDrawsAboveFiftyElseLeft) {
  std::set<bool> seen;
  for (std::uint64_t seed = 1; seen.size() < 2 && seed < 40; ++seed) {
    Engine::Random::Seed(seed);
    // Makes the draw in advance to learn the answer for this seed. Exactly 50 counts as left.
    const bool right = Engine::Random::Range(0, 100) > 50;
    harness.Scenes().LoadNow(WeightLiftingScene::kName);
    if (seed == 1) Start();
    RunSeconds(2.1);
    ASSERT_TRUE(LiftTheBarbell());
    // Seeds again right before the walk, so that the drift gets the same first draw even if
    // loading or lifting has used random numbers meanwhile.
    Engine::Random::Seed(seed);
    harness.RunUntil([] { return Process().IsMoving(); }, 150);
    EXPECT_EQ(Process().IsMovingRight(), right) << "seed " << seed;
    EXPECT_EQ(Process().IsMovingLeft(), !right) << "seed " << seed;
    seen.insert(right);
  }
  // The loop stops once both directions have come up; running out of seeds with only one seen
  // would leave half the rule untested.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WeightLiftProcessTest, TimeRunningOutPaysFiveHundredWhileBalancingAndOneHundredBefore) {
  for (const bool balancing : {true, false}) {
    SCOPED_TRACE(balancing ? "balancing" : "lifting");
    harness.Scenes().LoadNow(WeightLiftingScene::kName);
    // True comes first in the list, so the harness is started in the first round and kept for the
    // second.
    if (balancing) Start();
    RunSeconds(2.1);
    if (balancing) {
      ASSERT_TRUE(LiftTheBarbell());
      // Steering keeps him off the bounds, which would end the game before the clock does.
      Balance(3);
    }
    Timer().ForceEndGame();
    int before = Promised();
    ASSERT_TRUE(harness.RunUntil(
        [&] {
          // The end is tested before `before` is refreshed, so it keeps the sum of the frame
          // before the end and the difference is the closing award alone. In the other order the
          // award would already be in it and the difference would be 0.
          if (Process().IsOver()) return true;
          before = Promised();
          return false;
        },
        90));
    EXPECT_FALSE(Process().IsMoving());
    EXPECT_EQ(Promised() - before, balancing ? 500 : 100);
    EXPECT_TRUE(harness.RunUntil(PanelShown, 110));
  }
}

TEST_F(WeightLiftProcessTest, ReachingABoundEndsTheGameAndStopsTheClockForGood) {
  Start();
  RunSeconds(2.1);
  ASSERT_TRUE(LiftTheBarbell());
  ASSERT_TRUE(harness.RunUntil([] { return Process().IsOver(); }, 10 * 60));
  const float x = HeroX();
  // The first drift may go either way, so either bound will do.
  EXPECT_TRUE(x <= Find("BoundLeft").GetTransform().Position().x ||
              x >= Find("BoundRight").GetTransform().Position().x);
  harness.RunFrames(1);
  EXPECT_EQ(Consumed("Flumo", "barbellStop"), 1);
  const float left = Timer().TimeLeft();
  RunSeconds(1.6);
  EXPECT_FALSE(PanelShown());
  RunSeconds(0.1);
  EXPECT_TRUE(PanelShown());
  // Longer than the whole 60 s clock: if it still ran, it would reach zero and log the end of the
  // game.
  RunSeconds(70);
  EXPECT_EQ(Timer().TimeLeft(), left);
  EXPECT_FALSE(harness.Log().Contains(Engine::LogType::Info, "Game ended"));
  EXPECT_EQ(HeroX(), x) << "Flumo stays where he stopped";
}

TEST_F(WeightLiftProcessTest, TimeRunningOutWhileTheBarbellGoesUpEndsTheGameWithoutBalancing) {
  Start();
  RunSeconds(2.1);
  ASSERT_TRUE(LiftTheBarbell());
  // Ends the time right after the lift, before the walk has begun.
  Timer().ForceEndGame();
  ASSERT_TRUE(harness.RunUntil([] { return Process().IsOver(); }, 90));
  const float x = HeroX();
  RunSeconds(3);
  EXPECT_FALSE(Process().IsMoving()) << "no walk after the end";
  EXPECT_EQ(HeroX(), x);
  // The end pays an amount equal to one BALANCE_AWARD here, although he never walked.
  EXPECT_EQ(Kkal(), WeightLiftProcess::LIFT_AWARD + WeightLiftProcess::BALANCE_AWARD);
  EXPECT_TRUE(PanelShown());
}

TEST_F(WeightLiftProcessTest, TapsBetweenTheEndAndThePanelChangeNothing) {
  Start();
  RunSeconds(2.1);
  Timer().ForceEndGame();
  ASSERT_TRUE(harness.RunUntil([] { return Process().IsOver(); }, 90));
  const float fill = BarFill();
  // Calls the handler directly, so the tap cannot be lost on the way. The bar may drain meanwhile
  // but must not rise, hence "at most".
  Process().LiftUpBarbell_OnClick();
  EXPECT_LE(BarFill(), fill);
  RunSeconds(2);
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(Find("LiftButton").ActiveSelf()) << "hidden by the panel";
}

TEST_F(WeightLiftProcessTest, AfterTheLiftTheTrainerWhistlesAndThenSaysHp26) {
  Start();
  RunSeconds(6.1);  // the intro lines "hp-18" and "hp-19"
  const TrainerController& trainer = *TrainerController::GetInstance();
  // Waits for the intro lines to finish, so that they can neither hold up nor be mistaken for what
  // follows the lift.
  ASSERT_TRUE(harness.RunUntil([&] { return !trainer.IsTalking(); }, 20 * 60));
  const int whistles = Consumed("Trainer", "whistle");
  ASSERT_TRUE(LiftTheBarbell());
  const double lifted = Engine::Time::TimeSinceStart();
  // Below zero means not heard yet, so that only the first moment of each sound is kept.
  double whistle_heard = -1;
  double line_heard = -1;
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        const double since = Engine::Time::TimeSinceStart() - lifted;
        if (whistle_heard < 0 && Playing("VISTOK")) whistle_heard = since;
        if (line_heard < 0 && Playing("hp-26", true)) line_heard = since;
        return line_heard >= 0;
      },
      10 * 60))
      << "the trainer never said hp-26";
  // Three frames, 0.05 s, are allowed between a sound's due time and the frame that notices it.
  constexpr double kFrames = 3 / 60.0;
  EXPECT_EQ(Consumed("Trainer", "whistle"), whistles + 1);
  EXPECT_NEAR(whistle_heard, TrainerController::WHISTLE_SOUND_DELAY, kFrames);
  EXPECT_GT(trainer.WhistleLength(), TrainerController::WHISTLE_SOUND_DELAY);
  EXPECT_NEAR(line_heard, trainer.WhistleLength(), kFrames) << "the line waits for the whistle";
}

}  // namespace
