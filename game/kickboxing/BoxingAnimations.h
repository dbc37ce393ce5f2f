#pragma once
#include <memory>

#include "engine/core/Vector3.h"

namespace Engine {
class AnimatorController;
}

// Flumo's state graph in kick boxing; the punching bag hangs from his child "bag", so his moves
// swing it. Triggers: "boxing_Idle" (guard up, bouncing), "boxingHitOne" (low kick),
// "boxingHitTwo" (jab), "boxingHitThree" (high punch), "boxingHitFour" (high kick); every hit
// ends back in the guard.
class BoxingAnimations {
 public:
  // Where the bag's hook is, from Flumo's root: his right fist and foot reach it.
  static constexpr Engine::Vector3 BAG_HOOK{2.15f, 4.3f, 0};

  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
