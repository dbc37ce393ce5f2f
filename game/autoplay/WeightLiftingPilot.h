#pragma once
#include "engine/routine/Routine.h"
#include "game/autoplay/Gestures.h"

// Plays weight lifting well: taps the lift button until the bar is full, then keeps Flumo
// walking between the bounds by tapping the side he should turn to, until the game is over.
class WeightLiftingPilot {
 public:
  // Flumo is turned back once he is this far from the middle of the walk, heading out.
  static constexpr float TURN_DISTANCE = 1.0f;

  static Engine::Routine Play(Gestures& gestures);
};
