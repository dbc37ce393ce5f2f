#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays the exercise bike well: presses the green pedal, left and right in turn, at a steady
// cadence until the game is over.
class ExersizeBikePilot {
 public:
  // Two strokes a second: each button has turned fully green before it is pressed.
  static constexpr int FRAMES_BETWEEN_STROKES = 30;

  static Engine::Routine Play(Gestures& gestures);
};
