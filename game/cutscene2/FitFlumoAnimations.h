#pragma once
#include <memory>

namespace Engine {
class AnimatorController;
}

// Flumo in the closing story; the animator sits on his rig, under the object the jump moves.
// Bool "isRunning" (runs on the spot while set) and trigger "jump_idle" (a happy leap with his
// arms flung up, then he stands proud with both arms raised, as the photo shows him).
class FitFlumoAnimations {
 public:
  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
