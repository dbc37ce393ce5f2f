/*
 * Checks a static manager that keeps views sorted by order number and shows only those sharing the
 * highest one. Tests add, remove or globally switch views and then read the flag each view stored
 * when the manager notified it. The manager's list outlives a single test, so the fixture resets
 * it before and after each one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/LogCapture.h"
#include "foundation/OrderedViewsManager.h"

namespace TOLM {
namespace {

struct View : IOrderedView {
  bool visible = false;
  int notices = 0;
  // When set, the callback still counts the notice but throws before storing the new state, so
  // `visible` keeps its old value.
  bool fail = false;
  void OnVisibilityChanged(bool v) override {
    ++notices;
    if (fail) throw std::runtime_error("gone");
    visible = v;
  }
};

class OrderedViewsTest : public ::testing::Test {
 protected:
  OrderedViewsTest() { OrderedViewsManager::Reset(); }
  // The destructor body runs before the members are destroyed, so the manager is emptied while the
  // views and the log still exist.
  ~OrderedViewsTest() override { OrderedViewsManager::Reset(); }
  Engine::LogCapture log;
  View a, b, c;
};

TEST_F(OrderedViewsTest, OnlyTheTopOrderGroupIsVisible) {
  OrderedViewsManager::AddView(&a, 5);
  OrderedViewsManager::AddView(&b, 5);
  OrderedViewsManager::AddView(&c, 3);
  EXPECT_TRUE(a.visible);
  EXPECT_TRUE(b.visible);
  EXPECT_FALSE(c.visible);
  EXPECT_TRUE(log.Contains(Engine::LogType::Info,
                           "Ordered Views: You added new View with low order and call hide. Your "
                           "order: 3 < top order: 5"));
  // Order 5 stays on top as long as either of its views remains, so c can appear only after both
  // removals.
  OrderedViewsManager::RemoveView(&b);
  OrderedViewsManager::RemoveView(&a);
  EXPECT_TRUE(c.visible);
}

TEST_F(OrderedViewsTest, GlobalSwitchHidesAllAndShowsTheTopGroupAgain) {
  OrderedViewsManager::AddView(&a, 5);
  OrderedViewsManager::AddView(&b, 5);
  OrderedViewsManager::AddView(&c, 3);
  OrderedViewsManager::SetVisibility(false);
  EXPECT_FALSE(a.visible || b.visible || c.visible);
  OrderedViewsManager::SetVisibility(true);
  EXPECT_TRUE(a.visible && b.visible);
  EXPECT_FALSE(c.visible);
}

TEST_F(OrderedViewsTest, OrderZeroGoesOnTopAndMinusOneIsOrderOne) {
  OrderedViewsManager::AddView(&a, 0);  // the first view: order 1
  EXPECT_EQ(OrderedViewsManager::Last()->order, 1);
  OrderedViewsManager::AddView(&b, 0);
  EXPECT_EQ(OrderedViewsManager::Last()->order, 2);
  EXPECT_FALSE(a.visible);
  EXPECT_TRUE(b.visible);
  const int notices = b.notices;
  OrderedViewsManager::AddView(&b, 0);  // already the top: nothing changes
  EXPECT_EQ(b.notices, notices);
  // The -1 becomes order 1, the same as a, which places c below b at order 2 and keeps it hidden.
  OrderedViewsManager::AddView(&c, -1);
  EXPECT_EQ(OrderedViewsManager::First()->order, 1);
  EXPECT_FALSE(c.visible);
}

TEST_F(OrderedViewsTest, FailingViewIsDroppedAndNullIsRefused) {
  OrderedViewsManager::AddView(&a, 1);
  b.fail = true;
  // At order 2 this view would take the top from a, but it throws when notified. It is then
  // dropped from the list, and a has to end up visible.
  OrderedViewsManager::AddView(&b, 2);
  EXPECT_EQ(OrderedViewsManager::Nodes().size(), 1u);
  EXPECT_TRUE(a.visible);
  // Null is refused in both directions with a logged error and no exception.
  OrderedViewsManager::AddView(nullptr, 1);
  OrderedViewsManager::RemoveView(nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Ordered Views: You trying add is NULL"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Ordered Views: You trying remove is NULL view"));
}

}  // namespace
}  // namespace TOLM
