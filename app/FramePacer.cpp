/*
 * Sleeps to absolute due times, so small delays do not add up.
 */
#include "app/FramePacer.h"

#include <thread>

namespace {

constexpr int kFramesBehindToResync = 5;

}  // namespace

void FramePacer::Wait() {
  const Clock::time_point now = Clock::now();
  // With a 20 ms period, a lag over 100 ms resyncs; a smaller one is caught up.
  if (now - next_ > kFramesBehindToResync * period_) next_ = now;
  std::this_thread::sleep_until(next_);
  next_ += period_;
}
