/*
 * Plays jumps and falls in the running scene frame by frame and compares heights, speeds, fades
 * and awards with the controllers' constants. A test either clears the street to watch the jump
 * alone or picks the next obstacle and lets the street carry it to Flumo. Timing matters
 * throughout: values are noted at a known moment, frames are run, and the same values are read
 * again.
 */
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstaclerunning/HeroObstaclesController.h"
#include "game/obstaclerunning/ImitateRunning.h"
#include "game/scenes/ObstaclesRunningScene.h"
#include "game/shell/GameTimer.h"
#include "game/shell/LevelShell.h"
#include "tests/game/obstaclerunning/ObstaclesRunningFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/PauseManager.h"

namespace {

class HeroObstaclesControllerTest : public ObstaclesRunningFixture {
 protected:
  void SetUp() override { Start(); }
  // The obstacle nearest ahead of Flumo.
  static Engine::SceneObject& NextObstacle() {
    // Needs an obstacle still to the right of Flumo, for the result is dereferenced. Call it
    // before the touch: once the obstacle has passed him, the nearest one ahead is another.
    Engine::SceneObject* next = nullptr;
    for (const auto& obstacle : World().Obstacles()) {
      const float x = obstacle->GetTransform().Position().x;
      if (x > ObstaclesRunningScene::FLUMO_X && (!next || x < next->GetTransform().Position().x))
        next = obstacle.Get();
    }
    return *next;
  }
  // The part is a child index of the obstacle, and that child must carry a SpriteRenderer itself.
  static float Alpha(Engine::SceneObject& obstacle, int part) {
    return obstacle.GetTransform()
        .GetChild(part)
        ->Owner()
        .GetComponent<Engine::SpriteRenderer>()
        ->color.a;
  }
};

TEST_F(HeroObstaclesControllerTest, AJumpRisesInEvenStepsAndFallsFasterAndFasterBackToTheRoad) {
  ClearTheStreet();
  const float road = HeroY();
  TapJumpButton();
  ASSERT_TRUE(harness.RunUntil([] { return Hero().IsJumping(); }, 3));
  EXPECT_EQ(Consumed("jump"), 1);
  float last = HeroY();
  int rising = 0;
  // The height is read before each step, so the loop ends on the first step that reaches the peak.
  // The count below keeps a jump that never gets there from looping for good.
  while (HeroY() < road + HeroObstaclesController::JUMP_HEIGHT) {
    RunFrames(1);
    EXPECT_NEAR(HeroY() - last, HeroObstaclesController::RISE_PER_FRAME, 1e-4f);
    last = HeroY();
    ASSERT_LT(++rising, 30);
  }
  // Nineteen steps in all, one of them taken before the loop or in it alike, since the sum is
  // measured from the road.
  EXPECT_NEAR(HeroY(), road + 19 * HeroObstaclesController::RISE_PER_FRAME, 1e-3f)
      << "up to the first step at or above the peak";
  float fall = HeroObstaclesController::FALL_START;
  for (int frame = 0; Hero().IsJumping(); ++frame) {
    RunFrames(1);
    // The landing frame is left out: he is set on the road there, so that last step may be shorter
    // than the fall speed of the moment.
    if (Hero().IsJumping()) {
      EXPECT_NEAR(last - HeroY(), fall, 1e-4f) << frame;
    }
    last = HeroY();
    fall += HeroObstaclesController::FALL_GROWTH;
    ASSERT_LT(frame, 40);
  }
  EXPECT_FLOAT_EQ(HeroY(), road) << "he lands on the road, not in it";
}

TEST_F(HeroObstaclesControllerTest, AJumpInTheAirOrWhileTheWorldStandsDoesNothing) {
  ClearTheStreet();
  // This jump skips the button and calls the controller, so the later tries can go both ways, by
  // call and by tap.
  Hero().Jump();
  RunSeconds(0.2);
  const float speed = World().Speed();
  const float y = HeroY();
  Hero().Jump();
  TapJumpButton();
  RunFrames(1);
  EXPECT_GT(HeroY(), y) << "the first jump goes on rising";
  EXPECT_FLOAT_EQ(World().Speed(), speed) << "no second boost";
  EXPECT_EQ(Consumed("jump"), 1);
  // He has to be down before the world is stopped, or the next jump would be refused for being in
  // the air and prove nothing about the standing world.
  ASSERT_TRUE(harness.RunUntil([] { return !Hero().IsJumping(); }, 60));

  World().StopRunning();
  Hero().Jump();
  RunFrames(2);
  EXPECT_FALSE(Hero().IsJumping());
}

TEST_F(HeroObstaclesControllerTest,
       TouchingAnObstacleStopsTheWorldAndTheObstacleBlinksOutOfTheWay) {
  // Picked before the touch and kept by reference, so the fade is followed on the same obstacle to
  // the end.
  Engine::SceneObject& obstacle = NextObstacle();
  ASSERT_TRUE(harness.RunUntil([] { return !World().isRunning; }, 5 * 60));
  EXPECT_EQ(Consumed("fall"), 1);
  EXPECT_FLOAT_EQ(World().Speed(), World().startingSpeed);
  // Noted at the moment of the fall. The waits below add up from here: 0.3, 0.75, 1.95 and 2.85
  // seconds, all within the stop, then 3.05, just after it.
  const float x = StreetX();
  const int paid = Promised();
  const float clock = GameTimer::GetInstance()->TimeLeft();
  RunSeconds(0.3);
  // Within a frame or two of the fade's ends.
  EXPECT_NEAR(Alpha(obstacle, 0), 0.2f, 0.06f);
  EXPECT_NEAR(Alpha(obstacle, 1), 0.2f, 0.06f);
  RunSeconds(0.45);
  EXPECT_TRUE(Playing("Smex 1"));
  EXPECT_NEAR(Alpha(obstacle, 1), 0.8f, 0.08f);
  Hero().Jump();
  RunSeconds(1.2);
  EXPECT_FALSE(Hero().IsJumping()) << "no jump while the world stands";
  EXPECT_EQ(Alpha(obstacle, 1), 0);
  RunSeconds(0.9);
  EXPECT_EQ(StreetX(), x);
  EXPECT_FALSE(World().isRunning);
  EXPECT_EQ(Promised(), paid) << "no awards while the world stands";
  // 2.85 seconds have passed, so a clock that runs on has lost at least two.
  EXPECT_LE(GameTimer::GetInstance()->TimeLeft(), clock - 2) << "the clock runs on";
  RunSeconds(0.2);
  EXPECT_TRUE(World().isRunning) << "three seconds after the fall";
  EXPECT_LT(StreetX(), x);
  // The obstacle was touched once and still stands in his way, so a second fall here would mean
  // that a faded obstacle can trip him again.
  EXPECT_EQ(Consumed("fall"), 1) << "he runs on through the faded obstacle";
  RunSeconds(4);
  EXPECT_FLOAT_EQ(Alpha(obstacle, 0), 1) << "back for the next time round";
}

TEST_F(HeroObstaclesControllerTest, AJumpInTimeClearsTheObstacle) {
  Engine::SceneObject& obstacle = NextObstacle();
  const float centre = ObstaclesRunningScene::FLUMO_X;
  // At the top of the jump (20 frames) over it, at the speed of the boost.
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        const float ahead = obstacle.GetTransform().Position().x - centre;
        // At speed 5 the boost gives 5 * 1.2 = 6, and 6 / 60 * 20 = 2, so he jumps when the
        // obstacle is 2 units away. The min keeps the estimate at the world's cap of 6 when the
        // speed is already higher than 5.
        return ahead <= std::min(World().Speed() * 1.2f, 6.0f) / 60 * 20;
      },
      5 * 60));
  Hero().Jump();
  // Waits until the obstacle is well behind him, so the way down is tested as well as the top of
  // the jump.
  ASSERT_TRUE(
      harness.RunUntil([&] { return obstacle.GetTransform().Position().x < centre - 1.5f; }, 120));
  EXPECT_TRUE(World().isRunning);
  EXPECT_EQ(Consumed("fall"), 0);
}

TEST_F(HeroObstaclesControllerTest, WhilePausedNothingMovesNothingPaysAndTapsAreIgnored) {
  ClearTheStreet();
  // With the 0.15 seconds below this stops just short of the three-second award. If paused time
  // counted, the award would fall due during the pause.
  RunSeconds(2.8);
  Hero().Jump();
  RunSeconds(0.15);
  SetPauseMenuAside();
  TOLM::PauseManager::SetPause(true);
  // One frame passes under the pause before the values are noted, so they are compared from a
  // state that is already held.
  RunFrames(1);
  const float x = StreetX(), y = HeroY(), speed = World().Speed();
  const int paid = Promised();
  const float clock = GameTimer::GetInstance()->TimeLeft();
  RunSeconds(5);
  TapJumpButton();
  Hero().Jump();
  RunSeconds(1);
  EXPECT_EQ(StreetX(), x);
  EXPECT_EQ(HeroY(), y) << "the jump holds still in the air";
  EXPECT_EQ(World().Speed(), speed);
  EXPECT_EQ(Promised(), paid);
  EXPECT_EQ(GameTimer::GetInstance()->TimeLeft(), clock);
  EXPECT_EQ(Consumed("jump"), 1);

  TOLM::PauseManager::SetPause(false);
  RunSeconds(1);
  EXPECT_LT(StreetX(), x);
  EXPECT_FALSE(Hero().IsJumping()) << "the jump finished after the pause";
  // The running time before the pause and the second after it make about 3.95 seconds, enough for
  // one award and too little for two.
  EXPECT_EQ(Promised(), ImitateRunning::AWARD);
}

}  // namespace
