/*
 * Checks that the whole part of a draw from 0 up to 3 picks the loop, and that exactly 3 gives the
 * first one again.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/MusicLoop.h"

namespace {

TEST(MusicLoopTest, EachThirdOfTheDrawPicksItsLoop) {
  const struct {
    float draw;
    std::string loop;
  } draws[] = {{0, "Loop 4 song"},     {0.99f, "Loop 4 song"}, {1, "Loop 6 song"},
               {1.99f, "Loop 6 song"}, {2, "Loop 25 song"},    {2.99f, "Loop 25 song"},
               {3, "Loop 4 song"}};
  for (const auto& d : draws) EXPECT_EQ(MusicLoop::ForDraw(d.draw), d.loop) << d.draw;
}

}  // namespace
