#pragma once
#include <memory>

#include "engine/core/Vector3.h"

namespace Engine {
class AnimatorController;
}

// Flumo's state graph with the rope, his child "rope" (its ends in his hands). Triggers:
// "ropeStart" (takes the rope), "ropeUnpause" (skips, one skip after another), "ropePause"
// (lands the skip under way and stands, the rope behind his heels). Both set at once give a
// single skip.
class RopeAnimations {
 public:
  // The rope's ends, from Flumo's root.
  static constexpr Engine::Vector3 ROPE_HANDS{0, 1.0f, 0};
  static constexpr float SKIP_LENGTH = 0.45f;

  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
