#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/AnimatorTransitionBuilder.h"

namespace Engine {

// The state graph that animators play: states with clips, the edges between them and the
// parameters the edges read. Built once in code, then shared (as a const pointer) by every
// animator that plays it. Naming a state that does not exist, adding a state twice or using one
// parameter name for two kinds throws std::invalid_argument: these are mistakes in scene code.
class AnimatorController {
 public:
  // The first state added is the default one. A null clip makes an empty state.
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                               float speed = 1);
  AnimatorController& SetDefaultState(std::string_view name);
  // Edges leaving the current state are tried after the any-state edges, each in the order added.
  AnimatorTransitionBuilder AddTransition(std::string_view from, std::string_view to);
  AnimatorTransitionBuilder AddAnyStateTransition(std::string_view to);
  // Declares a parameter no edge reads (the game may still set it) or sets a default value.
  AnimatorController& AddParameter(std::string_view name, AnimatorParameterType type,
                                   double default_value = 0);

  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  int DefaultState() const { return default_state_; }
  // -1 when missing.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  // A clip of one of the states, by the clip's name; none when no state plays it.
  const AnimationClip* FindClip(std::string_view name) const;

 private:
  friend class AnimatorTransitionBuilder;
  int DeclareParameter(std::string_view name, AnimatorParameterType type);
  int StateIndex(std::string_view name) const;
  AnimatorTransitionBuilder Add(int from, std::string_view to);

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<AnimatorParameter> parameters_;
  int default_state_ = -1;
};

}  // namespace Engine
