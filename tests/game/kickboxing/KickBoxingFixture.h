#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "tests/support/Harness.h"

class AttackController;
class HitIcon;

// The kick-boxing scene as the start scene in the age mode the main menu stored, with the audio
// layer and the game's sounds; the player's hits are taps at screen pixels.
class KickBoxingFixture : public ::testing::Test {
 protected:
  void Start(bool five_plus);
  void RunSeconds(double seconds);

  static AttackController& Controller();
  static HitIcon& Current();
  static Engine::SceneObject& Find(const std::string& name);
  static int Kkal();
  static bool Playing(const std::string& clip, bool voice = false);
  static int Consumed(const std::string& character, const std::string& trigger);

  // Runs until the conveyor stops with an icon over the bag; false if it never does.
  bool WaitForStop();
  void TapButton(const std::string& name);
  // A tap on the bag's zone of this animation type (1 to 4).
  void TapZone(int animation);
  // Lets the floating labels land on the counter.
  void LetLabelsLand() { RunSeconds(1.5); }

  ~KickBoxingFixture() override;

  Testing::Harness harness;
};
