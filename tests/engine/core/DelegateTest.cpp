/*
 * Checks when two delegates count as equal, how Event uses that to drop a repeated handler, and
 * what a call does once its component is destroyed. Bound delegates compare by object and method,
 * and keyed ones by their key. A plain lambda equals its copies but not another lambda with the
 * same body, so a caller must keep the delegate it wants to remove.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Event.h"

namespace Engine {
namespace {

struct Target {
  int hits = 0;
  void Hit(int n) { hits += n; }
  void Other(int) {}
};

void Free(int) {}

TEST(DelegateTest, IdentityRules) {
  Target t, u;
  using D = Delegate<void(int)>;
  EXPECT_EQ(D::Bind(&t, &Target::Hit), D::Bind(&t, &Target::Hit));
  EXPECT_NE(D::Bind(&t, &Target::Hit), D::Bind(&u, &Target::Hit));
  EXPECT_NE(D::Bind(&t, &Target::Hit), D::Bind(&t, &Target::Other));
  EXPECT_EQ(D(&Free), D(&Free));
  D lambda = [](int) {};
  D copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_NE(lambda, D([](int) {}));
  int key = 0;
  EXPECT_EQ(D::Keyed(&key, [](int) {}), D::Keyed(&key, [](int) {}));
  EXPECT_FALSE(D());
}

TEST(DelegateTest, EventRefusesDuplicatesAndToleratesChangesDuringInvoke) {
  Event<int> event;
  Target t;
  int late = 0;
  event.Add(Delegate<void(int)>::Bind(&t, &Target::Hit));
  event.Add(Delegate<void(int)>::Bind(&t, &Target::Hit));
  Delegate<void(int)> adder = [&](int) { event.Add([&](int) { ++late; }); };
  event.Add(adder);
  event.Invoke(2);
  // Hit was added twice but runs once, which gives 2 and not 4.
  EXPECT_EQ(t.hits, 2);
  EXPECT_EQ(late, 0);  // added during the call: waits for the next one
  event.Remove(adder);
  event.Invoke(1);
  EXPECT_EQ(t.hits, 3);
  EXPECT_EQ(late, 1);
  // Hit and the one late lambda remain, as adder was removed before it could add a second.
  EXPECT_EQ(event.Count(), 2u);
}

TEST_F(CoreTest, HandlerOfDestroyedComponentRaisesInsteadOfCrashing) {
  struct Listener : Component {
    void On() {}
  };
  auto& l = SceneObject::Create("a").AddComponent<Listener>();
  auto d = Delegate<void()>::Bind(&l, &Listener::On);
  Object::DestroyImmediate(&l.Owner());
  EXPECT_THROW(d(), MissingReferenceError);
}

}  // namespace
}  // namespace Engine
