#pragma once
#include <memory>

namespace Engine {
class AnimatorController;
}

// The trainer's state graph, shared by every level: breathing idle, the whistle (raised to the
// mouth while the arm signals) and two talking loops, standing and seated.
// Triggers: "whistle", "talking", "talkingIdle", "talkingIdleStop".
class TrainerAnimations {
 public:
  static constexpr const char* WHISTLE_CLIP = "whistle";

  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
