#pragma once
#include "engine/time/Time.h"

// The one test every per-frame step and every tap of obstacle running asks: while the game is
// paused the time scale is 0, and steps counted in frames rather than in seconds must hold still.
struct PauseGuard {
  static bool Frozen() { return Engine::Time::TimeScale() == 0; }
};
