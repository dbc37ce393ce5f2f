/*
 * Places box colliders in a world and shoots rays at them, checking which box is hit, how far away
 * and at what point. Physics::Raycast takes no world as argument: it searches the one that exists
 * at the time, so the fixture keeps a World alive and the looping tests empty it before each case.
 * A box is one unit wide around its object by default, so a ray from z = -10 meets a box at the
 * origin after 9.5 units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

class RaycastTest : public ::testing::Test {
 protected:
  // The reference is valid only while the object lives, so it must not be used after DestroyAll.
  static BoxCollider& Box(const char* name, Vector3 position, Transform* parent = nullptr) {
    SceneObject& o = SceneObject::Create(name, parent);
    o.GetTransform().SetLocalPosition(position);
    return o.AddComponent<BoxCollider>();
  }
  // What a camera at z = -10 sees when looking straight ahead through (x, y).
  static Ray Forward(float x, float y) { return Ray({x, y, -10}, {0, 0, 1}); }
  static std::string HitName(const Ray& ray,
                             float max_distance = std::numeric_limits<float>::infinity()) {
    const auto hit = Physics::Raycast(ray, max_distance);
    return hit ? hit->collider->Owner().Name() : "none";
  }

  World world;
};

TEST_F(RaycastTest, NearestBoxWinsWhateverTheCreationOrder) {
  for (bool near_first : {true, false}) {
    world.DestroyAll();
    if (near_first) Box("near", {0, 0, 0});
    Box("far", {0, 0, 5});
    if (!near_first) Box("near", {0, 0, 0});
    // Off centre on purpose: the hit point has to keep the ray's x and y, with z on the front face
    // at -0.5.
    const auto hit = Physics::Raycast(Forward(0.2f, 0.1f));
    ASSERT_TRUE(hit) << near_first;
    EXPECT_EQ(hit->collider->Owner().Name(), "near");
    EXPECT_FLOAT_EQ(hit->distance, 9.5f);
    EXPECT_TRUE(Vector3::Approximately(hit->point, {0.2f, 0.1f, -0.5f}));
  }
}

TEST_F(RaycastTest, MaxDistanceIsRespected) {
  Box("near", {0, 0, 0});
  Box("far", {0, 0, 5});
  // The limit is inclusive: 9.4 falls short of the face at 9.5, and 9.5 reaches it. From z = 2 the
  // far box's face at 4.5 is 2.5 away.
  EXPECT_EQ(HitName(Forward(0, 0), 9.4f), "none");
  EXPECT_EQ(HitName(Forward(0, 0), 9.5f), "near");
  EXPECT_EQ(HitName(Ray({0, 0, 2}, {0, 0, 1}), 2.4f), "none");
  EXPECT_EQ(HitName(Ray({0, 0, 2}, {0, 0, 1}), 2.6f), "far");
  EXPECT_EQ(HitName(Ray({0, 0, -10}, {0, 0, -1})), "none");  // behind the ray
}

struct Placement {
  const char* name;
  Vector3 euler;
  Vector3 scale;
  Vector3 center;
  Ray ray;
  float distance;  // negative: no hit
};

TEST_F(RaycastTest, BoxFollowsRotationScaleAndCentre) {
  // Distance from the centre of a unit box to its edge once it is turned by 45 degrees, about
  // 0.707. At x = 0.1 the sloping face lies 0.1 further back than the edge, so the ray travels 10
  // - 0.707 + 0.1.
  const float kHalfDiagonal = std::sqrt(0.5f);
  // The centre is scaled along with the box: centre 1 at scale 2 lies at x = 2 and the box spans 1
  // to 3, so 2.9 hits and 3.1 misses. Scale -2 mirrors that to -3 to -1. A scale of 0 on one axis
  // leaves nothing to hit.
  const std::vector<Placement> cases = {
      {"stretched in x", {0, 0, 0}, {4, 1, 1}, {}, Forward(1.9f, 0), 9.5f},
      {"stretched, then turned about z", {0, 0, 90}, {4, 1, 1}, {}, Forward(1.9f, 0), -1},
      {"turned about z, hit along y", {0, 0, 90}, {4, 1, 1}, {}, Forward(0, 1.9f), 9.5f},
      {"deep in z", {0, 0, 0}, {1, 1, 4}, {}, Forward(0, 0), 8},
      // Turned about y, the box shows an edge: the face it is hit on slopes at 45 degrees.
      {"turned about y", {0, 45, 0}, {1, 1, 1}, {}, Forward(0.1f, 0), 10.1f - kHalfDiagonal},
      {"turned about y, from the side",
       {0, 45, 0},
       {1, 1, 1},
       {},
       Ray({-10, 0, 0.1f}, {1, 0, 0}),
       10.1f - kHalfDiagonal},
      {"centre moves with the scale", {0, 0, 0}, {2, 2, 2}, {1, 0, 0}, Forward(2.9f, 0), 9},
      {"centre beyond the scaled box", {0, 0, 0}, {2, 2, 2}, {1, 0, 0}, Forward(3.1f, 0), -1},
      {"mirrored by a negative scale", {0, 0, 0}, {-2, 1, 1}, {1, 0, 0}, Forward(-2.9f, 0), 9.5f},
      {"flattened to nothing", {0, 0, 0}, {1, 0, 1}, {}, Forward(0, 0), -1},
  };
  for (const Placement& c : cases) {
    world.DestroyAll();
    BoxCollider& box = Box(c.name, {});
    box.GetTransform().SetLocalEulerAngles(c.euler);
    box.GetTransform().SetLocalScale(c.scale);
    box.center = c.center;
    const auto hit = Physics::Raycast(c.ray);
    if (c.distance < 0) {
      EXPECT_FALSE(hit) << c.name;
      continue;
    }
    ASSERT_TRUE(hit) << c.name;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
    EXPECT_TRUE(Vector3::Approximately(hit->point, c.ray.GetPoint(c.distance))) << c.name;
  }
}

TEST_F(RaycastTest, ParentTransformsApply) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Box("child", {1, 0, 0}, &parent.GetTransform());  // world centre x = 12, width 2
  EXPECT_EQ(HitName(Forward(12.9f, 0)), "child");
  EXPECT_EQ(HitName(Forward(13.1f, 0)), "none");
  // x = 1 is the child's local position, so a hit here would mean the parent's transform was
  // ignored.
  EXPECT_EQ(HitName(Forward(1, 0)), "none");
}

TEST_F(RaycastTest, OnlyRunningCollidersAreHit) {
  BoxCollider& near = Box("near", {0, 0, 0});
  Box("far", {0, 0, 5});
  // Disabling the collider, deactivating its object and destroying it each take the box out of the
  // search, which then finds the one behind it.
  near.SetEnabled(false);
  EXPECT_EQ(HitName(Forward(0, 0)), "far");
  near.SetEnabled(true);
  EXPECT_EQ(HitName(Forward(0, 0)), "near");
  near.Owner().SetActive(false);
  EXPECT_EQ(HitName(Forward(0, 0)), "far");
  near.Owner().SetActive(true);
  Object::DestroyImmediate(&near.Owner());
  EXPECT_EQ(HitName(Forward(0, 0)), "far");
}

TEST_F(RaycastTest, ARayStartingInsideABoxPassesThroughIt) {
  Box("around", {0, 0, 0});
  Box("ahead", {0, 0, 5});
  // The surrounding box is skipped, not reported at distance 0, so a ray can start within its own
  // object's box.
  EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 0, 1})), "ahead");
}

TEST_F(RaycastTest, ADirectionOfAnyLengthMeasuresWorldUnits) {
  Box("box", {0, 0, 0});
  // The direction is 50 long, yet the distance is in world units: 9.5, not 9.5 / 50 = 0.19.
  const auto hit = Physics::Raycast(Ray({0, 0, -10}, {0, 0, 50}));
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 9.5f);
}

TEST(RaycastWorldTest, AFreshWorldHasNoColliders) {
  {
    // Lives in an inner scope so that it is gone before the next raycast. This test stays outside
    // the fixture because it needs a moment with no world.
    World old;
    SceneObject::Create("box").AddComponent<BoxCollider>();
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1})));
  }
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1})));  // no world at all
  World fresh;
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1})));
}

}  // namespace
}  // namespace Engine
