#pragma once
#include <optional>
#include <span>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace Engine {

// `from` of a transition that leaves whatever state is current.
constexpr int kAnyState = -1;

// An edge of the state graph. It fires when all its conditions hold and the source state has
// reached its exit time; without conditions it always waits for an exit time (the end of the
// clip unless set), so that "back to idle after a one-shot" needs no more than the edge.
struct AnimatorTransition {
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exit_time;       // normalised: 1 is the end of one play of the clip
  float duration = 0;                   // seconds of cross-fade; 0 switches at once
  bool can_transition_to_self = false;  // for any-state edges, which otherwise skip their target

  bool CanFire(std::span<const double> values, float normalized_time) const;
};

}  // namespace Engine
