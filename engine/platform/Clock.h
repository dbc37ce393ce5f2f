#pragma once
#include "engine/platform/DateTime.h"

namespace Engine {

// Wall-clock "now". Tests set a fixed time so dates, day changes and time zones are reproducible.
// Safe to call from any thread.
class Clock {
 public:
  static DateTime UtcNow();
  // With the system's UTC offset at this instant, or the offset of the time given to Set.
  static DateTime LocalNow();

  // Stops the clock at `now` until the next Set or Reset.
  static void Set(DateTime now);
  // Back to the system clock.
  static void Reset();
};

}  // namespace Engine
