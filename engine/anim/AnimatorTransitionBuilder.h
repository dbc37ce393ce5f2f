#pragma once
#include <cstddef>
#include <string_view>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorTransition.h"

namespace Engine {

class AnimatorController;

// Adds conditions and timing to a transition the controller has just made:
//   controller.AddTransition("idle", "whistle").WhenTrigger("whistle");
//   controller.AddTransition("whistle", "idle");  // at the end of the clip
// Conditions declare the parameters they read.
class AnimatorTransitionBuilder {
 public:
  AnimatorTransitionBuilder(AnimatorController& controller, std::size_t index)
      : controller_(controller), index_(index) {}

  AnimatorTransitionBuilder& WhenTrigger(std::string_view trigger);
  AnimatorTransitionBuilder& WhenBool(std::string_view name, bool value);
  AnimatorTransitionBuilder& WhenFloatGreater(std::string_view name, float threshold);
  AnimatorTransitionBuilder& WhenFloatLess(std::string_view name, float threshold);
  AnimatorTransitionBuilder& WhenInteger(std::string_view name, int value);
  // Waits until the source state's normalised time reaches `normalized` (1: its clip ended).
  AnimatorTransitionBuilder& ExitTime(float normalized = 1);
  AnimatorTransitionBuilder& CrossFade(float seconds);
  AnimatorTransitionBuilder& CanTransitionToSelf(bool allowed = true);

 private:
  AnimatorTransitionBuilder& When(std::string_view name, AnimatorParameterType type,
                                  AnimatorCondition::Mode mode, double threshold = 0);
  AnimatorTransition& Transition();

  AnimatorController& controller_;
  std::size_t index_;
};

}  // namespace Engine
