/*
 * Builds the state graph that animators read. States, transitions and parameters sit in vectors
 * and refer to each other by index; entries are appended and not removed here, so an index stays
 * valid once given out. A state has to be added before a transition or SetDefaultState names it,
 * whereas parameters come into being when first mentioned.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>
#include <utility>

namespace Engine {

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  // Names must be unique because FindState returns the first match. The test comes before the
  // move, which would leave `name` unusable.
  if (FindState(name) >= 0) throw std::invalid_argument("Animator state added twice: " + name);
  states_.push_back({std::move(name), std::move(clip), speed});
  // Later states leave the default alone, so a choice made with SetDefaultState survives further
  // AddState calls.
  if (default_state_ < 0) default_state_ = 0;
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
  default_state_ = StateIndex(name);
  return *this;
}

AnimatorTransitionBuilder AnimatorController::AddTransition(std::string_view from,
                                                            std::string_view to) {
  return Add(StateIndex(from), to);
}

AnimatorTransitionBuilder AnimatorController::AddAnyStateTransition(std::string_view to) {
  return Add(kAnyState, to);
}

AnimatorTransitionBuilder AnimatorController::Add(int from, std::string_view to) {
  AnimatorTransition& transition = transitions_.emplace_back();
  transition.from = from;
  transition.to = StateIndex(to);
  // The builder gets an index since a reference into transitions_ would dangle once another
  // transition makes the vector grow.
  return AnimatorTransitionBuilder(*this, transitions_.size() - 1);
}

// Works before or after the conditions that read the parameter: declaring an existing one again
// returns its index and keeps its default, which is then replaced here.
AnimatorController& AnimatorController::AddParameter(std::string_view name,
                                                     AnimatorParameterType type,
                                                     double default_value) {
  parameters_[static_cast<std::size_t>(DeclareParameter(name, type))].default_value = default_value;
  return *this;
}

// Returns the index of the existing parameter, or appends a new one with default 0.
int AnimatorController::DeclareParameter(std::string_view name, AnimatorParameterType type) {
  const int found = FindParameter(name);
  if (found < 0) {
    parameters_.push_back({std::string(name), type, 0});
    return static_cast<int>(parameters_.size()) - 1;
  }
  if (parameters_[static_cast<std::size_t>(found)].type != type)
    throw std::invalid_argument("Animator parameter used as two kinds: " + std::string(name));
  return found;
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
  const int index = FindState(name);
  if (index < 0) throw std::invalid_argument("No animator state " + std::string(name));
  return index;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// When several clips share a name, the first in state order wins. The pointer is not owning; the
// state keeps the clip alive.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  for (const AnimatorState& state : states_)
    if (state.clip && state.clip->Name() == name) return state.clip.get();
  return nullptr;
}

}  // namespace Engine
