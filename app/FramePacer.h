#pragma once
#include <chrono>

// Holds a loop to a steady rate of real time. A loop that falls behind (a slow frame, a
// suspended process) starts afresh from now instead of racing to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::duration period) : period_(period), next_(Clock::now() + period) {}

  // Sleeps until the next frame is due.
  void Wait();

 private:
  Clock::duration period_;
  Clock::time_point next_;
};
