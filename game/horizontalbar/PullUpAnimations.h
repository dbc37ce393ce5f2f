#pragma once
#include <memory>

#include "engine/core/Vector3.h"

namespace Engine {
class AnimatorController;
}

// Flumo's state graph at the horizontal bar. Triggers: "horizontalBarJump" (jumps up and hangs,
// swinging a little), "horizontalBarMakeLift" (one pull-up, chin over the bar, then hangs again),
// "horizontalBarJumpOut" (lets go and lands).
class PullUpAnimations {
 public:
  // Flumo's root while he hangs, from where he stands; his hands are on the bar there.
  static constexpr Engine::Vector3 HANGING{0, 0.7f, 0};
  // The bar's height over the floor.
  static constexpr float BAR_HEIGHT = 3.67f;

  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
