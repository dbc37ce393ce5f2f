#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "tests/support/Harness.h"

class JumpingProcess;
class PedalController;

// The tire-running scene over a row of places of the test's choice ('O' a tire, '_' a gap) as
// the start scene, with the audio layer, in the age mode asked for; the player presses the jump
// buttons where they are drawn.
class TireRunningFixture : public ::testing::Test {
 protected:
  TireRunningFixture();
  ~TireRunningFixture() override;

  // Builds the scene over `course` in the age mode (started once, loaded again afterwards).
  void Open(const std::string& course, bool five_plus = true);
  void RunSeconds(double seconds);

  static JumpingProcess& Process();
  static Engine::SceneObject& Find(const std::string& name);
  static int Kkal();
  static float FlumoX();
  static float PlaceX(int place);
  static PedalController& Button(bool two);
  static bool Playing(const std::string& clip, bool voice = false);
  static int Consumed(const std::string& trigger);

  void Press(bool two);
  // Runs until Flumo has landed and takes presses again; false when he never did.
  bool Land();
  // Lets the awards in flight land.
  void Settle() { RunSeconds(1.3); }

  Testing::Harness harness;

 private:
  std::string course_;
  bool started_ = false;
};
