#pragma once
#include <memory>

namespace Engine {
class AnimatorController;
}

// Flumo on the treadmill; the animator sits on his rig, under the object the game moves. Bool
// "isRunning" (runs while set, stands otherwise) and trigger "fall" (plops down on the belt, sits
// dazed for a moment and springs up again).
class RunnerAnimations {
 public:
  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
