/*
 * Checks the poses of Flumo and the trainer by reading the local position and turn of named body
 * parts while the weight-lifting scene runs. Still poses are compared with a value after a fixed
 * wait; tremor, walking and talking are recognised by how far a reading swings over many frames.
 * The scene starts in the fixture's constructor, so a test's first wait counts from the start of
 * the intro.
 */
#include "engine/anim/Animator.h"
#include "game/shell/TrainerController.h"
#include "game/weightlifting/BarbellAnimations.h"
#include "game/weightlifting/WeightLiftProcess.h"
#include "tests/game/weightlifting/WeightLiftingFixture.h"

namespace {

class AnimationsTest : public WeightLiftingFixture {
 protected:
  AnimationsTest() { Start(); }
  static Engine::Transform& Part(const std::string& character, const std::string& part) {
    return *Find(character).GetTransform().Find(part);
  }
  static Engine::Vector3 Local(const std::string& character, const std::string& part) {
    return Part(character, part).LocalPosition();
  }
  static float Turn(const std::string& character, const std::string& part) {
    return Part(character, part).LocalEulerAngles().z;
  }
  // The largest change of `read` over the next `seconds`.
  template <class F>
  float Swing(F read, double seconds) {
    float low = read(), high = low;
    // Samples once a frame, 0.3 s being 18 samples. The result is highest minus lowest, so a part
    // that merely holds an unusual pose gives 0.
    for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
      harness.RunFrames(1);
      low = std::min(low, read());
      high = std::max(high, read());
    }
    return high - low;
  }
};

TEST_F(AnimationsTest, FlumoGripsStrainsLiftsWalksAndPutsTheBarbellDown) {
  const float floor = BarbellAnimations::BAR_ON_FLOOR.y;
  RunSeconds(0.5);
  EXPECT_LT(Local("Flumo", "pupil_left").y, 2.4f - 0.05f) << "ready: eyes on the bar";

  // Together with the wait above this makes 2.1 s, just past the intro that blocks taps for two
  // seconds.
  RunSeconds(1.6);
  TapLiftButton();
  EXPECT_GT(Swing([] { return Local("Flumo", "barbell").y; }, 0.3), 0.1f) << "tremor";

  ASSERT_TRUE(LiftTheBarbell());
  RunSeconds(1.2);
  EXPECT_NEAR(Local("Flumo", "barbell").y, BarbellAnimations::BAR_OVERHEAD.y, 0.06f);
  // The arms mirror each other, so the same angle is negative on the left and positive on the
  // right.
  EXPECT_NEAR(Turn("Flumo", "arm_left"), -BarbellAnimations::ARMS_RAISED, 1);
  EXPECT_NEAR(Turn("Flumo", "arm_right"), BarbellAnimations::ARMS_RAISED, 1);

  harness.RunUntil([] { return Process().IsMoving(); }, 150);
  RunSeconds(0.2);
  EXPECT_GT(Swing([] { return Turn("Flumo", "leg_left"); }, 0.5), 30) << "walking";

  // Nobody steers here: Flumo walks until he reaches a bound, which ends the game and has him put
  // the barbell down.
  harness.RunUntil([] { return Process().IsOver(); }, 10 * 60);
  RunSeconds(1);
  EXPECT_NEAR(Local("Flumo", "barbell").y, floor, 0.01f) << "put down";
  EXPECT_NEAR(Turn("Flumo", "arm_left"), 0, 1);
}

TEST_F(AnimationsTest, TheTrainerRaisesTheWhistleToTheMouthAndTalksWithTheMouth) {
  RunSeconds(2);
  TrainerController::GetInstance()->ForceWhistle();
  RunSeconds(0.6);
  EXPECT_NEAR(Local("Trainer", "whistle").y, 2.56f, 0.01f);
  RunSeconds(1.2);
  EXPECT_NEAR(Local("Trainer", "whistle").y, 2.04f, 0.01f) << "and back on its cord";
  const auto& mouth = Part("Trainer", "mouth_talk").Owner();
  // The flag is read as 0 or 1, so a swing above 0.5 means that the mouth was both shown and
  // hidden within the second.
  EXPECT_GT(Swing([&] { return mouth.ActiveSelf() ? 1.0f : 0.0f; }, 1), 0.5f)
      << "hp-18 is being said";
}

}  // namespace
