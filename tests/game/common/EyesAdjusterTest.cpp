/*
 * Runs EyesAdjuster on a real Flumo rig and reads the result from the scene: how far each pupil
 * sits from its eye and which eyelid object is active. The fixture builds a small scene with the
 * rig and a target, starts it and runs one frame. A test then moves the target or changes the time
 * scale, runs some frames and measures.
 */
#include "game/common/EyesAdjuster.h"

#include <gtest/gtest.h>

#include "engine/runtime/StartupInitializers.h"
#include "engine/time/Time.h"
#include "game/common/CharacterRig.h"
#include "tests/support/Harness.h"
#include "tests/support/ObjectNamed.h"

namespace {

// Flumo's rig with its eyes on a target that the test moves about.
class EyesAdjusterTest : public ::testing::Test {
 protected:
  EyesAdjusterTest() {
    // Has to come before Start, so that initializers registered earlier take no part in this
    // scene.
    Engine::StartupInitializers::Clear();
    harness.AddScene("Eyes", [] {
      Engine::SceneObject& rig = CharacterRig::Build("Flumo", nullptr);
      Engine::SceneObject& target = Engine::SceneObject::Create("Target");
      auto& eyes = rig.AddComponent<EyesAdjuster>();
      eyes.TakeRigParts(rig.GetTransform());
      eyes.SetTarget(target);
      eyes.blinkingInterval = 1;
    });
    harness.Start();
    harness.RunFrames(1);
  }
  // The time scale is global and the blink test leaves it at 0, which would freeze later tests.
  ~EyesAdjusterTest() override { Engine::Time::SetTimeScale(1); }

  static Engine::SceneObject& Find(const std::string& name) { return Testing::ObjectNamed(name); }
  // Where a pupil sits in its eye.
  static Engine::Vector3 Offset(const char* side) {
    // Taking the difference of world positions cancels out where the rig itself stands.
    return Find(std::string("pupil_") + side).GetTransform().Position() -
           Find(std::string("eye_") + side).GetTransform().Position();
  }
  static void PlaceTarget(Engine::Vector3 at) { Find("Target").GetTransform().SetPosition(at); }
  static bool Shown(const char* lids) { return Find(lids).ActiveSelf(); }

  Testing::Harness harness;
};

TEST_F(EyesAdjusterTest, PupilsFollowTheTargetButStayInsideTheirEyes) {
  struct Case {
    const char* name;
    Engine::Vector3 target;
    // The offset follows the target up to 0.08 from the centre. 0.05 to the right is within reach
    // and used as it is; (3, 5.4) lies (3, 3) from the gaze's start, so 0.08 is split along the
    // diagonal: 0.08 × 0.7071 = 0.0566 each way.
    Engine::Vector3 offset;
  };
  // The gaze starts between the eyes, 2.4 above the feet.
  const Case cases[] = {
      {"near, to the right", {0.05f, 2.4f, 0}, {0.05f, 0, 0}},
      {"far to the left", {-10, 2.4f, 0}, {-0.08f, 0, 0}},
      {"far up and right", {3, 5.4f, 0}, {0.0566f, 0.0566f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceTarget(c.target);
    harness.RunFrames(3);
    for (const char* side : {"left", "right"}) {
      EXPECT_NEAR(Offset(side).x, c.offset.x, 1e-3f);
      EXPECT_NEAR(Offset(side).y, c.offset.y, 1e-3f);
    }
  }
}

TEST_F(EyesAdjusterTest, LookAtStopCentresThePupilsAndTheyNoLongerFollow) {
  PlaceTarget({-10, 2.4f, 0});
  harness.RunFrames(3);
  Find("Flumo").GetComponent<EyesAdjuster>()->LookAtStop();
  // The target jumps to the other side, so a pupil still following would show up at 0.08 instead
  // of 0.
  PlaceTarget({10, 2.4f, 0});
  harness.RunFrames(3);
  EXPECT_NEAR(Offset("left").x, 0, 1e-5f);
  EXPECT_NEAR(Offset("right").x, 0, 1e-5f);
  Find("Flumo").GetComponent<EyesAdjuster>()->LookAtStart();
  harness.RunFrames(3);
  EXPECT_NEAR(Offset("right").x, 0.08f, 1e-3f);
}

// Each interval: the half-shut lids for 0.04 s, the shut ones for 0.04 s, then open eyes.
TEST_F(EyesAdjusterTest, TheEyesBlinkEveryIntervalAndNotWhilePaused) {
  // At 60 frames a second, 70 frames are about 1.17 s, just over the interval of 1 s. The 4 frames
  // allowed below are about 0.067 s, enough for one lid phase of 0.04 s.
  ASSERT_TRUE(harness.RunUntil([&] { return Shown("eyelids_half"); }, 70));
  EXPECT_FALSE(Shown("eyelids_closed"));
  ASSERT_TRUE(harness.RunUntil([&] { return Shown("eyelids_closed"); }, 4));
  EXPECT_FALSE(Shown("eyelids_half"));
  ASSERT_TRUE(harness.RunUntil([&] { return !Shown("eyelids_closed"); }, 4));
  Engine::Time::SetTimeScale(0);
  PlaceTarget({-10, 2.4f, 0});
  // 120 frames would span two blink intervals if time were running.
  EXPECT_FALSE(harness.RunUntil([&] { return Shown("eyelids_half"); }, 120));
  EXPECT_NEAR(Offset("left").x, 0, 1e-5f) << "the gaze holds still too";
}

}  // namespace
