/*
 * Checks that 2D physics steps and raycasts stop allocating once their lists have grown, by
 * comparing a global allocation count before and after a hundred rounds. Some unmeasured steps
 * come first to bring the lists to size.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/CountingNew.h"

namespace Engine {
namespace {

// Counts a component's reports without allocating.
class Counter : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { ++reports; }
  int reports = 0;
};

TEST(SteadyStepTest, StepsAndRaycastsAllocateNothingOnceRunning) {
  World world;
  SceneObject& hero = SceneObject::Create("hero");
  hero.AddComponent<Rigidbody2D>();
  hero.AddComponent<CircleCollider2D>().is_trigger = true;
  Counter& counter = hero.AddComponent<Counter>();
  // The first three boxes overlap the hero's circle at the origin; the one at x = 9 does not, and
  // becomes the mover because it was created last.
  for (float x : {0.5f, -0.5f, 0.0f, 9.0f}) {
    SceneObject& o = SceneObject::Create("obstacle");
    o.GetTransform().SetLocalPosition({x, 0});
    o.AddComponent<BoxCollider2D>();
    o.AddComponent<BoxCollider>();
  }
  SceneObject& mover = *world.Objects().back();
  Physics2D::Step();  // lists reach their size
  mover.GetTransform().SetLocalPosition({0, 0.5f});
  Physics2D::Step();
  mover.GetTransform().SetLocalPosition({9, 0});
  Physics2D::Step();
  // Three reports come from the first step and one from moving the mover in; moving it out again
  // adds none.
  ASSERT_EQ(counter.reports, 4);

  const long before = ::Testing::Allocations();
  for (int i = 0; i < 100; ++i) {
    // The mover comes and goes, so pairs start and end in the measured steps too.
    mover.GetTransform().SetLocalPosition({i % 2 ? 9.0f : 0.0f, 0.5f});
    Physics2D::Step();
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1})));
  }
  EXPECT_EQ(::Testing::Allocations() - before, 0);
  // The mover overlaps on even rounds and is away on odd ones, so 100 rounds hold 50 new overlaps.
  EXPECT_EQ(counter.reports, 4 + 50);
}

}  // namespace
}  // namespace Engine
