#pragma once
#include "engine/time/Time.h"

// The one test of the running level for "the game is paused": steps counted per frame and taps
// stand still while scaled time does.
inline bool LevelFrozen() {
  return Engine::Time::TimeScale() == 0;
}
