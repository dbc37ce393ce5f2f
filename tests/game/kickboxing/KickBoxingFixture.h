#pragma once
#include "tests/support/LevelFixture.h"

class AttackController;
class HitIcon;

// The kick-boxing scene as the start scene in the age mode the main menu stored, with the audio
// layer and the game's sounds; the player's hits are taps at screen pixels.
class KickBoxingFixture : public LevelFixture {
 protected:
  void Start(bool five_plus);

  static AttackController& Controller();
  static HitIcon& Current();

  // Runs until the conveyor stops with an icon over the bag; false if it never does.
  bool WaitForStop();
  // A tap on the bag's zone of this animation type (1 to 4).
  void TapZone(int animation);
  // Lets the floating labels land on the counter.
  void LetLabelsLand() { RunSeconds(1.5); }
};
