/*
 * Fills in a transition that already stands in the controller's list, so each call takes effect at
 * once and there is no final build step. The When methods all go through one helper, which
 * declares the parameter and appends a condition; several conditions on one edge must all hold.
 */
#include "engine/anim/AnimatorTransitionBuilder.h"

#include <algorithm>

#include "engine/anim/AnimatorController.h"

namespace Engine {

using Mode = AnimatorCondition::Mode;
using Type = AnimatorParameterType;

// Looked up afresh on each call, because adding another transition may move the vector's elements.
// The controller must outlive the builder.
AnimatorTransition& AnimatorTransitionBuilder::Transition() {
  return controller_.transitions_[index_];
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::When(std::string_view name, Type type,
                                                           Mode mode, double threshold) {
  // Declared first: a name already used for another type throws before a condition is added.
  const int parameter = controller_.DeclareParameter(name, type);
  Transition().conditions.push_back({parameter, mode, threshold});
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenTrigger(std::string_view trigger) {
  return When(trigger, Type::Trigger, Mode::If);
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenBool(std::string_view name, bool value) {
  return When(name, Type::Bool, value ? Mode::If : Mode::IfNot);
}

// The comparison is strict, as in WhenFloatLess, so a value equal to the threshold passes neither.
AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenFloatGreater(std::string_view name,
                                                                       float threshold) {
  return When(name, Type::Float, Mode::Greater, threshold);
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenFloatLess(std::string_view name,
                                                                    float threshold) {
  return When(name, Type::Float, Mode::Less, threshold);
}

// Exact equality is sound here, since a double holds every 32-bit int exactly.
AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenInteger(std::string_view name,
                                                                  int value) {
  return When(name, Type::Integer, Mode::Equals, value);
}

// Combines with conditions instead of replacing them. For a 2 second clip, 0.5 is reached at a
// state time of 1 second.
AnimatorTransitionBuilder& AnimatorTransitionBuilder::ExitTime(float normalized) {
  Transition().exit_time = normalized;
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::CrossFade(float seconds) {
  // A negative time counts as 0, an immediate switch.
  Transition().duration = std::max(0.0f, seconds);
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::CanTransitionToSelf(bool allowed) {
  Transition().can_transition_to_self = allowed;
  return *this;
}

}  // namespace Engine
