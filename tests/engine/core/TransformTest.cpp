/*
 * Checks how local and world placement follow from each other through a chain of parents, and how
 * parent and sibling links change. The tests build small trees, set local or world values on one
 * transform and read the result on another. Positions are compared with a tolerance, because
 * rotations go through float arithmetic.
 */
#include <cmath>

#include "CoreFixture.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CoreTest, WorldPlacementComposesParentTransform) {
  Transform& parent = SceneObject::Create("p").GetTransform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 1});
  Transform& child = SceneObject::Create("c", &parent).GetTransform();
  // Scale comes first, then rotation, then the offset: (1,0,0) doubles to (2,0,0), turns to
  // (0,2,0) and moves to (10,2,0). Setting a world position undoes this in reverse: (0,4,0) from
  // the parent turns back to (4,0,0) and halves to (2,0,0).
  child.SetLocalPosition({1, 0, 0});
  ExpectNear(child.Position(), {10, 2, 0});
  ExpectNear(child.EulerAngles(), {0, 0, 90});
  child.SetPosition({10, 4, 0});
  ExpectNear(child.LocalPosition(), {2, 0, 0});
}

TEST_F(CoreTest, ReparentingKeepsWorldOrLocalPlacement) {
  Transform& a = SceneObject::Create("a").GetTransform();
  a.SetLocalPosition({5, 5, 0});
  a.SetLocalScale({2, 2, 2});
  Transform& t = SceneObject::Create("t").GetTransform();
  t.SetLocalPosition({7, 5, 0});
  // With true the world placement stays and the local one is worked out anew: (7 - 5) / 2 = 1 and
  // a scale of 1 / 2. With false, below, the local (1,0,0) stays and becomes the world position
  // once there is no parent.
  t.SetParent(&a, true);
  ExpectNear(t.LocalPosition(), {1, 0, 0});
  ExpectNear(t.LocalScale(), {0.5f, 0.5f, 0.5f});
  ExpectNear(t.Position(), {7, 5, 0});
  t.SetParent(nullptr, false);
  ExpectNear(t.Position(), {1, 0, 0});
}

// Reads cache the world matrices; every kind of change up the chain must reach them.
TEST_F(CoreTest, CachedWorldPlacementFollowsEveryChangeUpTheChain) {
  Transform& root = SceneObject::Create("root").GetTransform();
  Transform& middle = SceneObject::Create("middle", &root).GetTransform();
  Transform& leaf = SceneObject::Create("leaf", &middle).GetTransform();
  Transform& other = SceneObject::Create("other").GetTransform();
  other.SetLocalPosition({0, 100, 0});
  leaf.SetLocalPosition({1, 0, 0});
  // These reads come before the changes on purpose: they fill the caches, so a change that failed
  // to reach them would show an old value.
  ExpectNear(leaf.Position(), {1, 0, 0});
  ExpectNear(root.InverseTransformPoint({3, 0, 0}), {3, 0, 0});

  root.SetLocalPosition({10, 0, 0});
  ExpectNear(leaf.Position(), {11, 0, 0});
  ExpectNear(root.InverseTransformPoint({13, 0, 0}), {3, 0, 0});
  middle.SetLocalScale({3, 3, 3});
  ExpectNear(leaf.Position(), {13, 0, 0});
  // The point (1,0,0) is at 2 in the space of middle, scaled to 6, turned onto y and moved by 10
  // to (10,6,0).
  root.SetLocalRotation(Quaternion::Euler({0, 0, 90}));
  ExpectNear(leaf.TransformPoint({1, 0, 0}), {10, 6, 0});
  // The local values of middle stay, so its scale of 3 still applies but root's turn and offset do
  // not: 3 * 1 on x, plus 100 on y.
  middle.SetParent(&other, false);
  ExpectNear(leaf.Position(), {3, 100, 0});
  ExpectNear(leaf.InverseTransformPoint({6, 100, 0}), {1, 0, 0});
  leaf.SetPosition({0, 0, 0});
  ExpectNear(leaf.Position(), {0, 0, 0});
}

TEST_F(CoreTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 45}, {0, 180, 0}, {0, 33, 0}, {30, 60, 90}, {0, 300, 15}};
  for (Vector3 e : cases) {
    const Quaternion q = Quaternion::Euler(e);
    // Different angles can describe the same turn, so the two rotations are compared by where they
    // take a point, not angle by angle.
    const Quaternion back = Quaternion::Euler(q.EulerAngles());
    const Vector3 probe{0.3f, 0.7f, -0.2f};
    ExpectNear(q * probe, back * probe);
  }
  // A rotation about y squashes x: a page at 60 degrees is half as wide.
  EXPECT_NEAR((Quaternion::Euler({0, 60, 0}) * Vector3{1, 0, 0}).x, 0.5f, 1e-5f);
}

TEST_F(CoreTest, SiblingOrderFirstLastAndIndex) {
  Transform& p = SceneObject::Create("p").GetTransform();
  Transform& a = SceneObject::Create("a", &p).GetTransform();
  Transform& b = SceneObject::Create("b", &p).GetTransform();
  Transform& c = SceneObject::Create("c", &p).GetTransform();
  // The order goes from a b c to c a b, then to c b a, and at last to b c a.
  c.SetAsFirstSibling();
  EXPECT_EQ(p.GetChild(0), &c);
  a.SetAsLastSibling();
  EXPECT_EQ(p.GetChild(2), &a);
  EXPECT_EQ(b.SiblingIndex(), 1);
  b.SetSiblingIndex(0);
  EXPECT_EQ(p.GetChild(0), &b);
}

TEST_F(CoreTest, ParentCycleIsRefused) {
  Transform& a = SceneObject::Create("a").GetTransform();
  Transform& b = SceneObject::Create("b", &a).GetTransform();
  // b is already a child of a, so this link would close a loop. The call must leave both parents
  // as they were.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

}  // namespace
}  // namespace Engine
