/*
 * Checks that a list of limited capacity keeps the newest items, oldest first, and counts the ones
 * it let go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RecentList.h"

namespace Engine {
namespace {

TEST(RecentListTest, KeepsTheLastItemsInOrderAndCountsTheDropped) {
  const struct {
    std::size_t capacity;
    int added;
    std::vector<int> kept;
    std::size_t dropped;
  } cases[] = {
      {3, 2, {0, 1}, 0},
      {3, 3, {0, 1, 2}, 0},
      {3, 7, {4, 5, 6}, 4},
      {0, 2, {}, 2},
  };
  // With capacity 3, adding 0 to 6 keeps 4, 5, 6 and drops 7 - 3 = 4. Capacity 0 keeps nothing and
  // counts both items.
  for (const auto& c : cases) {
    RecentList<int> list(c.capacity);
    for (int i = 0; i < c.added; ++i) list.Add(i);
    EXPECT_EQ(list.Items(), c.kept) << c.capacity << " " << c.added;
    EXPECT_EQ(list.Dropped(), c.dropped) << c.capacity << " " << c.added;
  }
}

}  // namespace
}  // namespace Engine
