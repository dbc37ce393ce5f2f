#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "tests/support/Harness.h"

class WeightLiftProcess;

// The weight-lifting scene as the start scene (or the whole game set up, starting in its start
// scene), with the audio layer and the game's sounds, and the player's moves as taps at screen
// pixels.
class WeightLiftingFixture : public ::testing::Test {
 protected:
  explicit WeightLiftingFixture(bool whole_game = false);
  ~WeightLiftingFixture() override;

  void Start() { harness.Start(); }
  void RunSeconds(double seconds);

  static WeightLiftProcess& Process();
  static Engine::SceneObject& Find(const std::string& name);
  static int Kkal();
  static float HeroX();
  static float BarFill();
  // Screen pixels of an element's centre, or of a world point.
  static Engine::Vector2 ScreenCentreOf(const std::string& element);
  static Engine::Vector2 ScreenPointOf(float world_x, float world_y);
  static bool Playing(const std::string& clip, bool voice = false);
  // How many times Flumo's or the trainer's animator used a trigger lately.
  static int Consumed(const std::string& character, const std::string& trigger);

  void TapLiftButton() { harness.Tap(ScreenCentreOf("LiftButton")); }
  // Taps the lift button until the barbell goes up; false when it never did.
  bool LiftTheBarbell();
  // Waits for the balancing walk, then keeps Flumo near the middle for `seconds`.
  void Balance(double seconds);

  Testing::Harness harness;
};
