#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "tests/support/Harness.h"

class HeroController;

// The running scene as the start scene, with the audio layer and the game's sounds; the player's
// moves are taps on the run button at its screen pixels.
class RunningFixture : public ::testing::Test {
 protected:
  RunningFixture();
  ~RunningFixture() override;

  // Starts the game and runs its first frame.
  void Start();
  void RunSeconds(double seconds);

  static HeroController& Runner();
  static Engine::SceneObject& Find(const std::string& name);
  static int Kkal();
  static float HeroX();
  static bool Playing(const std::string& clip, bool voice = false);
  static int Consumed(const std::string& character, const std::string& trigger);
  static float ButtonScale();

  void TapRunButton();
  // Bounds far off the belt: Flumo never falls.
  static void WidenBounds();
  // Puts Flumo just past a bound, so he falls in the next frame.
  static void PlaceAtBound(bool rear);
  // Taps whenever Flumo is behind his start, for `seconds`.
  void KeepRunning(double seconds);

  Testing::Harness harness;
};
