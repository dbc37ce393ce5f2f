/*
 * Drives the transform tweens for moving, scaling, rotating, shaking and punching, and reads the
 * results back from the Transform. End poses are compared exactly where the tween writes the
 * stored value itself, and approximately where a parent conversion comes between. Shakes are
 * random, so they are checked by bounds, by their return home and by replaying a recorded path.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"

namespace Engine {
namespace {

class TransformTweensTest : public TweenTest {
 protected:
  Transform& MakeTransform(Vector3 position = {}) {
    Transform& t = SceneObject::Create("moved").GetTransform();
    t.SetPosition(position);
    return t;
  }
  // Positions after each of `frames` frames.
  static std::vector<Vector3> Track(Transform& t, int frames) {
    std::vector<Vector3> path;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      path.push_back(t.Position());
    }
    return path;
  }
};

TEST_F(TransformTweensTest, MovesScalesAndAxisMovesReachTheirEnds) {
  Transform& parent = MakeTransform({10, 0, 0});
  Transform& t = MakeTransform({1, 1, 1});
  t.SetParent(&parent);
  // Move works in world space: under a parent at x = 10 the local x has to end near -6. The
  // comparison is approximate because of that conversion, whereas LocalMove below must hit its end
  // exactly.
  TransformTweens::Move(t, {4, 5, 6}, 0.5f);
  Transform& label = MakeTransform({1, 2, 3});
  // Two moves share one position and end at different times, so neither may write back an old
  // value of the other's axis. z belongs to neither and stays 3.
  TransformTweens::MoveY(label, 4, 1.2f);
  TransformTweens::MoveX(label, -1, 0.6f);
  TransformTweens::Scale(label, {2, 3, 1}, 0.5f);
  Frames(72);
  EXPECT_TRUE(Vector3::Approximately(t.Position(), {4, 5, 6}));
  EXPECT_EQ(label.Position(), (Vector3{-1, 4, 3}));
  EXPECT_EQ(label.LocalScale(), (Vector3{2, 3, 1}));
  TransformTweens::LocalMove(t, {0, 0, 0}, 0.5f);
  Frames(30);
  EXPECT_EQ(t.LocalPosition(), (Vector3{0, 0, 0}));
  EXPECT_TRUE(Vector3::Approximately(t.Position(), {10, 0, 0}));
}

TEST_F(TransformTweensTest, RotationTakesTheShortWayAndEndsOnTheGivenAngles) {
  Transform& t = MakeTransform();
  t.SetLocalEulerAngles({0, 350, 0});
  TransformTweens::LocalRotate(t, {0, 10, 0}, 1).SetEase(Ease::Linear);
  Frames(30);
  // Halfway along the 20° from 350 to 10 the angle may read as 0 or 360; the remainder maps both
  // to about 0.
  EXPECT_NEAR(std::remainder(t.LocalEulerAngles().y, 360.0f), 0, 1e-3f);  // through 0, not 180
  Frames(30);
  EXPECT_EQ(t.LocalEulerAngles(), (Vector3{0, 10, 0}));
  Transform& door = MakeTransform();
  TransformTweens::Rotate(door, {0, 0, -90}, 0.5f);
  Frames(30);
  // The angles are read back in the positive range, so -90 appears as 270.
  EXPECT_NEAR(door.EulerAngles().z, 270, 1e-3f);
}

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthReturnsHomeAndReplaysFromTheSeed) {
  const Vector3 home{3, -2, 0};
  const Vector3 strength{0.08f, 0.08f, 0};
  Transform& bus = MakeTransform(home);
  TransformTweens::ShakePosition(bus, 5, strength, 1, 90);
  const std::vector<Vector3> first = Track(bus, 300);
  EXPECT_EQ(first.back(), home);
  float furthest = 0;
  for (const Vector3& p : first) {
    EXPECT_LE(std::abs(p.x - home.x), strength.x + 1e-6f);
    EXPECT_LE(std::abs(p.y - home.y), strength.y + 1e-6f);
    EXPECT_EQ(p.z, home.z);
    furthest = std::max(furthest, Vector3::Distance(p, home));
  }
  // Without a lower bound, a shake that hardly moves would pass the limits above.
  EXPECT_GT(furthest, 0.5f * strength.x);
  // Reset returns the random source to its starting state, and the bus is home again, so the same
  // call must give the same 300 positions. Another seed must not.
  Tweens::Reset();
  TransformTweens::ShakePosition(bus, 5, strength, 1, 90);
  EXPECT_EQ(Track(bus, 300), first);
  Tweens::SetRandomSeed(99);
  TransformTweens::ShakePosition(bus, 5, strength, 1, 90);
  EXPECT_NE(Track(bus, 300), first);
}

TEST_F(TransformTweensTest, SnappedShakeLandsOnWholeUnits) {
  Transform& t = MakeTransform({5, 5, 0});
  // The start lies on whole units, so rounding does not pull the object off its resting place.
  TransformTweens::ShakePosition(t, 1, {3, 3, 0}, 10, 90, /*snap=*/true);
  for (const Vector3& p : Track(t, 60)) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
  EXPECT_EQ(t.Position(), (Vector3{5, 5, 0}));
}

TEST_F(TransformTweensTest, PunchKicksTowardsItsDirectionAndSettlesBack) {
  Transform& t = MakeTransform({1, 1, 0});
  // The punch adds at most 0.5 to a scale of 1, which gives the upper limit of 1.5. The lower
  // limit of 1.3 allows for the true peak falling between two frames.
  TransformTweens::PunchScale(t, {0.5f, 0.5f, 0}, 1, 4, 0);
  float peak = 0;
  float lowest = 1;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    peak = std::max(peak, t.LocalScale().x);
    lowest = std::min(lowest, t.LocalScale().x);
  }
  EXPECT_GT(peak, 1.3f);
  EXPECT_LE(peak, 1.5f);
  EXPECT_EQ(lowest, 1);  // no elasticity: it never swings below its rest value
  EXPECT_EQ(t.LocalScale(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Engine
