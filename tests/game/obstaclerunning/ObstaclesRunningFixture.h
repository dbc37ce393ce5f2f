#pragma once
#include <string>

#include "tests/support/LevelFixture.h"

class HeroObstaclesController;
class ImitateRunning;

// The obstacle-running scene as the start scene, with the audio layer and the game's sounds.
class ObstaclesRunningFixture : public LevelFixture {
 protected:
  ObstaclesRunningFixture();
  ~ObstaclesRunningFixture() override;

  void Start();
  void RunFrames(long frames) { harness.RunFrames(frames); }
  // Takes the obstacles off the street, for tests of the running itself.
  static void ClearTheStreet();

  static ImitateRunning& World();
  static HeroObstaclesController& Hero();
  static float StreetX();
  static float HeroY();
  static int Consumed(const std::string& trigger) {
    return LevelFixture::Consumed("Flumo", trigger);
  }
  void TapJumpButton() { Tap("JumpButton"); }
};
