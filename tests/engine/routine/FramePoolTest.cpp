/*
 * Checks that a block freed to the pool is handed out again for the next request of the same size,
 * and that a shared routine can be stepped by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/routine/FramePool.h"
#include "engine/routine/Routine.h"

namespace Engine {
namespace {

TEST(FramePoolTest, ABlockLetGoIsGivenAgainToTheNextOfItsSizeClass) {
  for (std::size_t size : {1u, 64u, 65u, 200u, 2048u}) {
    void* first = FramePool::Allocate(size);
    // The second block stays in use throughout, so the pool cannot pass the test by having only
    // one block to give.
    void* other = FramePool::Allocate(size);
    EXPECT_NE(first, other) << size;
    std::memset(first, 0xab, size);
    FramePool::Free(first, size);
    EXPECT_EQ(FramePool::Allocate(size), first) << size;
    FramePool::Free(first, size);
    FramePool::Free(other, size);
  }
}

TEST(FramePoolTest, LargeRequestsAndSharedRoutinesWork) {
  void* large = FramePool::Allocate(1 << 16);
  std::memset(large, 0, 1 << 16);
  FramePool::Free(large, 1 << 16);

  auto body = [](int* steps) -> Routine {
    ++*steps;
    co_yield Wait::NextFrame();
    ++*steps;
  };
  int steps = 0;
  std::shared_ptr<Routine> shared = Routine::Share(body(&steps));
  // The first step stops at the co_yield, the second runs off the end and reports false.
  EXPECT_TRUE(shared->Step());
  EXPECT_FALSE(shared->Step());
  EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace Engine
