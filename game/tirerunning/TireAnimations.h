#pragma once
#include <memory>

namespace Engine {
class AnimatorController;
}

// Flumo's state graph in tire running. Triggers: "jump_normal" (crouches, hops with his arms up
// and lands with a little squash) and "fall" (slips into the puddle of a gap and sits in it,
// laughing, until the next hop).
class TireAnimations {
 public:
  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
