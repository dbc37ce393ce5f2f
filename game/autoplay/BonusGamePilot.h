#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays the bonus gym machine by machine, the way it sees the screen: when a swipe arrow floats
// above Flumo it swipes that way (five-plus); otherwise it taps the green one of a button pair,
// or keeps tapping the machine's single button. It waits while the screen is dark between
// machines.
class BonusGamePilot {
 public:
  static constexpr int FRAMES_BETWEEN_TAPS = 6;
  // A pair's colours take half a second to swap; it waits until the green one is clear.
  static constexpr int FRAMES_BETWEEN_STROKES = 20;
  static constexpr int SWIPE_FRAMES = 8;
  static constexpr float SWIPE_PIXELS = 260;

  static Engine::Routine Play(Gestures& gestures);
};
