#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays obstacle running well: watches the obstacles come at Flumo across the screen, judges
// their speed from how far they moved since the last frame, and taps the jump button so that he
// is at the top of his jump as the next one passes under him.
class ObstaclesRunningPilot {
 public:
  // Frames from the tap to the jump (press, then release) and from the jump to its top.
  static constexpr int TAP_FRAMES = 2;
  static constexpr int FRAMES_TO_TOP = 20;

  static Engine::Routine Play(Gestures& gestures);
};
