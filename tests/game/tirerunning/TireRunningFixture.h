#pragma once
#include <string>

#include "tests/support/LevelFixture.h"

class JumpingProcess;
class PedalController;

// The tire-running scene over a row of places of the test's choice ('O' a tire, '_' a gap) as
// the start scene, with the audio layer, in the age mode asked for; the player presses the jump
// buttons where they are drawn.
class TireRunningFixture : public LevelFixture {
 protected:
  TireRunningFixture();

  // Builds the scene over `course` in the age mode (started once, loaded again afterwards).
  void Open(const std::string& course, bool five_plus = true);

  static JumpingProcess& Process();
  static float PlaceX(int place);
  static PedalController& Button(bool two);
  static int Consumed(const std::string& trigger) {
    return LevelFixture::Consumed("Flumo", trigger);
  }

  void Press(bool two) { Tap(ButtonName(two)); }
  // Runs until Flumo has landed and takes presses again; false when he never did.
  bool Land();
  // Lets the awards in flight land.
  void Settle() { RunSeconds(1.3); }

 private:
  static const char* ButtonName(bool two) { return two ? "JumpTwoTires" : "JumpOneTire"; }

  std::string course_;
  bool started_ = false;
};
