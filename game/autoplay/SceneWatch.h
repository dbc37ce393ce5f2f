#pragma once
#include <string>

// What a player can see of the scene switches.
class SceneWatch {
 public:
  static std::string ActiveScene();
  // No switch runs and the fade screen is gone: taps reach the scene.
  static bool Idle();
  // Idle, in `scene`.
  static bool SettledIn(const std::string& scene);
};
