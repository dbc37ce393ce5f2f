#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays tire running well, in either age mode, by looking at the row: whenever Flumo stands
// still, it jumps one place when the next place has a tire and two places over a puddle, until
// he reaches the finish or the time is out.
class TireRunningPilot {
 public:
  // Flumo counts as landed when he has not moved for this many frames.
  static constexpr int STILL_FRAMES = 6;
  // A press that does not start a hop within this many frames came too early; it is repeated.
  static constexpr int HOP_START_FRAMES = 20;

  static Engine::Routine Play(Gestures& gestures);
};
