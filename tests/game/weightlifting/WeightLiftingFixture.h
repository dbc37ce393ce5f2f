#pragma once
#include "tests/support/LevelFixture.h"

class WeightLiftProcess;

// The weight-lifting scene as the start scene (or the whole game set up, starting in its start
// scene), with the audio layer and the game's sounds, and the player's moves as taps at screen
// pixels.
class WeightLiftingFixture : public LevelFixture {
 protected:
  explicit WeightLiftingFixture(bool whole_game = false);

  static WeightLiftProcess& Process();
  // Screen pixels of a world point.
  static Engine::Vector2 ScreenPointOf(float world_x, float world_y);

  void TapLiftButton() { Tap("LiftButton"); }
  // Taps the lift button until the barbell goes up; false when it never did.
  bool LiftTheBarbell();
  // Waits for the balancing walk, then keeps Flumo near the middle for `seconds`.
  void Balance(double seconds);
};
