/*
 * Follows the speed of the street through its steps, the jump boost, a stop and the end of the
 * game, and checks that movement and awards go with it. Every test starts on a street without
 * obstacles, so the speed changes only by time or by what the test calls. The waits are set a
 * little before and after the moment at which something is due.
 */
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "game/obstaclerunning/HeroObstaclesController.h"
#include "game/obstaclerunning/ImitateRunning.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/GameTimer.h"
#include "tests/game/obstaclerunning/ObstaclesRunningFixture.h"

namespace {

class ImitateRunningTest : public ObstaclesRunningFixture {
 protected:
  void SetUp() override {
    Start();
    ClearTheStreet();
  }
  // Runs until the world has reached its top speed, between two steps.
  void RunToTopSpeed() {
    // An exact comparison, so the last step has to land on the cap itself and not near it.
    ASSERT_TRUE(harness.RunUntil([] { return World().Speed() == ImitateRunning::MAX_SPEED; }, 120));
  }
};

TEST_F(ImitateRunningTest, TheStreetScrollsLeftAndClimbsInStepsToItsCap) {
  EXPECT_FLOAT_EQ(World().Speed(), 5);
  const float start = StreetX();
  RunSeconds(0.4);
  EXPECT_NEAR(start - StreetX(), 5 * 0.4f, 0.1f) << "world units per second";
  EXPECT_FLOAT_EQ(World().Speed(), 5);
  RunSeconds(0.2);
  // One step of 0.6 has come between 0.4 and 0.6 seconds. A second would make 6.2, which the cap
  // holds at 6.
  EXPECT_FLOAT_EQ(World().Speed(), 5.6f);
  RunToTopSpeed();
  RunSeconds(3);
  EXPECT_FLOAT_EQ(World().Speed(), 6) << "the steps stop at the cap";
}

TEST_F(ImitateRunningTest, TheJumpBoostAtTheCapAndBelowIt) {
  RunToTopSpeed();
  // At the cap the boost has nowhere to go, and ends lower.
  Hero().Jump();
  RunFrames(1);
  EXPECT_FLOAT_EQ(World().Speed(), 6);
  // With the frame above this is about 0.67 seconds after the jump, and the next wait takes it to
  // about 0.77, so the boost's end at 0.7 lies between the two checks.
  RunSeconds(0.65);
  EXPECT_FLOAT_EQ(World().Speed(), 6);
  RunSeconds(0.1);
  EXPECT_FLOAT_EQ(World().Speed(), 4.2f);
  ASSERT_FALSE(Hero().IsJumping());

  // At 4.2 it is 5.04 at once; when it ends it is 5.04 again, whatever the steps did meanwhile.
  Hero().Jump();
  const long jumped = Engine::Time::FrameCount();
  RunFrames(1);
  EXPECT_NEAR(World().Speed(), 5.04f, 1e-5f);
  // 5.04 plus one step of 0.6 is 5.64.
  ASSERT_TRUE(harness.RunUntil([] { return std::abs(World().Speed() - 5.64f) < 1e-4f; }, 31))
      << "a step comes while the boost lasts";
  // Further steps only raise the speed, so the first value below 5.6 marks the end of the boost.
  ASSERT_TRUE(harness.RunUntil([] { return World().Speed() < 5.6f; }, 45));
  EXPECT_NEAR(World().Speed(), 5.04f, 1e-5f);
  // 0.7 seconds at 60 frames a second are 42 frames.
  EXPECT_NEAR(static_cast<double>(Engine::Time::FrameCount() - jumped), 42, 1)
      << "the boost ends 0.7 s after the jump";
}

TEST_F(ImitateRunningTest, RunningPaysEveryThreeSeconds) {
  RunSeconds(2.9);
  EXPECT_EQ(Promised(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(Promised(), ImitateRunning::AWARD);
  RunSeconds(3);
  EXPECT_EQ(Promised(), 2 * ImitateRunning::AWARD);
}

TEST_F(ImitateRunningTest, AStoppedWorldNeitherMovesNorPaysNorSpeedsUp) {
  RunSeconds(2.9);
  // Stopped 0.1 seconds before the first award is due, so the four seconds below would show it if
  // the standing time were counted.
  World().StopRunning();
  EXPECT_FLOAT_EQ(World().Speed(), 5) << "a stop sets the starting speed again";
  const float x = StreetX();
  RunSeconds(4);
  EXPECT_EQ(StreetX(), x);
  EXPECT_EQ(Promised(), 0);
  EXPECT_FLOAT_EQ(World().Speed(), 5);
  EXPECT_LT(GameTimer::GetInstance()->TimeLeft(), 55) << "the clock runs on";
  World().StartRunning();
  RunFrames(2);
  EXPECT_LT(StreetX(), x);
}

TEST_F(ImitateRunningTest, TheEndShowsThePanelAndStopsEverything) {
  GameTimer::GetInstance()->ForceEndGame();
  RunSeconds(1.1);
  EXPECT_TRUE(World().gameEnded);
  EXPECT_TRUE(EndGamePanel::GetInstance()->IsShown());
  EXPECT_FALSE(Find("Flumo").GetComponent<Engine::Animator>()->GetBool("isRunning"));
  const float x = StreetX();
  // Both calls come after the end and must be refused, or the street would move in the second that
  // follows.
  World().StartRunning();
  Hero().Jump();
  RunSeconds(1);
  EXPECT_EQ(StreetX(), x) << "an ended game does not run again";
  EXPECT_FALSE(Hero().IsJumping());
}

}  // namespace
