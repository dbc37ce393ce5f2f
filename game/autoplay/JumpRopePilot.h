#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays jump rope well: taps the jump button in a steady rhythm that keeps the rope's bar above
// the skipping line, so Flumo skips on from the first seconds to the end of the game.
class JumpRopePilot {
 public:
  // Seven and a half taps a second: each adds more than the bar loses in between.
  static constexpr int FRAMES_BETWEEN_TAPS = 8;

  static Engine::Routine Play(Gestures& gestures);
};
