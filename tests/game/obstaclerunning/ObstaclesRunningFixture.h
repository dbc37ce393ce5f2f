#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "tests/support/Harness.h"

class HeroObstaclesController;
class ImitateRunning;

// The obstacle-running scene as the start scene, with the audio layer and the game's sounds.
class ObstaclesRunningFixture : public ::testing::Test {
 protected:
  ObstaclesRunningFixture();
  ~ObstaclesRunningFixture() override;

  void Start();
  void RunSeconds(double seconds);
  void RunFrames(long frames) { harness.RunFrames(frames); }
  // Takes the obstacles off the street, for tests of the running itself.
  static void ClearTheStreet();

  static ImitateRunning& World();
  static HeroObstaclesController& Hero();
  static Engine::SceneObject& Find(const std::string& name);
  static float StreetX();
  static float HeroY();
  // The kilocalories counted and on their way.
  static int Promised();
  static bool Playing(const std::string& clip, bool voice = false);
  static int Consumed(const std::string& trigger);
  void TapJumpButton();

  Testing::Harness harness;
};
