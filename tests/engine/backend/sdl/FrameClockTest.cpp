#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/FrameClock.h"

namespace Engine {
namespace {

TEST(FrameClockTest, RealTimeBecomesWholeUpdates) {
  constexpr double step = FrameClock::kStep;
  const struct {
    std::vector<double> elapsed;
    std::vector<int> due;
  } cases[] = {
      {{step}, {1}},
      {{0.016666}, {1}},  // a frame timed a hair short still counts
      {{step / 2, step / 2}, {0, 1}},
      {{step * 2.5, step / 2}, {2, 1}},
      {{-1, step}, {0, 1}},
      // A stall runs a few catch-up updates and forgets the rest.
      {{0.5, step}, {FrameClock::kMaxUpdates, 1}},
  };
  for (const auto& c : cases) {
    FrameClock clock;
    std::vector<int> due;
    for (double seconds : c.elapsed) due.push_back(clock.Advance(seconds));
    EXPECT_EQ(due, c.due) << c.elapsed[0];
  }
}

TEST(FrameClockTest, TellsHowLongUntilTheNextUpdate) {
  FrameClock clock;
  clock.Advance(FrameClock::kStep / 4);
  EXPECT_NEAR(clock.UntilNext(), FrameClock::kStep * 3 / 4, 1e-9);
}

}  // namespace
}  // namespace Engine
