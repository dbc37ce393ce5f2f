#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays the horizontal bar well: taps the pull-up button quickly from the moment Flumo hangs,
// so the bar fills again as soon as it has drained after each pull-up.
class HorizontalBarPilot {
 public:
  static constexpr int FRAMES_BETWEEN_TAPS = 4;

  static Engine::Routine Play(Gestures& gestures);
};
