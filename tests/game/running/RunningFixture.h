#pragma once
#include "tests/support/LevelFixture.h"

class HeroController;

// The running scene as the start scene, with the audio layer and the game's sounds; the player's
// moves are taps on the run button at its screen pixels.
class RunningFixture : public LevelFixture {
 protected:
  RunningFixture();

  // Starts the game and runs its first frame.
  void Start();

  static HeroController& Runner();
  static float ButtonScale();

  void TapRunButton() { Tap("RunButton"); }
  // Bounds far off the belt: Flumo never falls.
  static void WidenBounds();
  // Puts Flumo just past a bound, so he falls in the next frame.
  static void PlaceAtBound(bool rear);
  // Taps whenever Flumo is behind his start, for `seconds`.
  void KeepRunning(double seconds);
};
