/*
 * Times FramePacer against the real clock: a steady loop must not run faster than its period, and
 * a stall must not be repaid with a burst of short waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacerTest, HoldsTheLoopToItsRate) {
  FramePacer pacer(10ms);
  const Clock::time_point start = Clock::now();
  for (int frame = 0; frame < 30; ++frame) pacer.Wait();
  const auto elapsed = Clock::now() - start;
  EXPECT_GE(elapsed, 300ms);
  EXPECT_LT(elapsed, 450ms);
}

TEST(FramePacerTest, AfterAStallItGoesOnAtItsRateInsteadOfRacingToCatchUp) {
  FramePacer pacer(10ms);
  pacer.Wait();
  std::this_thread::sleep_for(200ms);  // twenty frames late
  pacer.Wait();
  const Clock::time_point resumed = Clock::now();
  for (int frame = 0; frame < 10; ++frame) pacer.Wait();
  // Ten periods make 100 ms; the bound lets one of them be cut short.
  EXPECT_GE(Clock::now() - resumed, 90ms);
}

}  // namespace
