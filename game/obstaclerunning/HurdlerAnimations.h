#pragma once
#include <memory>

namespace Engine {
class AnimatorController;
}

// Flumo's state graph in obstacle running. The bool "isRunning" runs him on the spot; the
// trigger "jump" tucks his legs and throws his arms up for the time he is in the air; the
// trigger "fall" sits him down hard, dizzy under his child "dizzy" (a ring of stars), until the
// world runs again.
class HurdlerAnimations {
 public:
  static constexpr float JUMP_LENGTH = 0.62f;
  static constexpr float FALL_LENGTH = 3;

  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
