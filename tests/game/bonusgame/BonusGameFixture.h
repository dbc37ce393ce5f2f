#pragma once
#include <string>

#include "game/bonusgame/BonusGameController.h"
#include "tests/support/LevelFixture.h"

class GymMachine;

// The bonus gym as the start scene in the age mode the main menu stored, with the audio layer;
// the player's presses are taps and swipes at screen pixels.
class BonusGameFixture : public LevelFixture {
 public:
  // The active object of this name; throws when none is.
  static Engine::SceneObject& Shown(const std::string& name);

 protected:
  using Machines = BonusGameController::BonusGameScenes;

  void Start(bool five_plus);
  // Runs until the intro is over and the clock runs.
  bool WaitForGameStart();
  // Runs until the machine is on screen and the screen is clear.
  bool WaitForMachine(Machines machine);

  static BonusGameController& Gym();
  static GymMachine& Machine(Machines machine);
  static bool IsShown(const std::string& name);
  static float TimeLeft();
  static int Repetitions(Machines machine);

  void TapButton(const std::string& name);
  // A press here, a release `by` pixels further.
  void Swipe(Engine::Vector2 by, Engine::Vector2 from = {640, 360});
  // Plays the machine on screen with its buttons until it is done; false if it never is.
  bool PlayWithButtons(Machines machine);
  // The clock just before the press that finished the last machine played.
  float timeBeforeLastPress = 0;
  void LetLabelsLand() { RunSeconds(1.5); }
};
