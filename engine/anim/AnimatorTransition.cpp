/*
 * Decides whether an edge may be taken, from the parameter values and the source state's progress.
 */
#include "engine/anim/AnimatorTransition.h"

#include <algorithm>

namespace Engine {

bool AnimatorTransition::CanFire(std::span<const double> values, float normalized_time) const {
  const std::optional<float> wait = conditions.empty() ? exit_time.value_or(1.0f) : exit_time;
  // With conditions but no exit time, `wait` is empty and progress is not checked.
  if (wait && normalized_time < *wait) return false;
  return std::all_of(conditions.begin(), conditions.end(), [&](const AnimatorCondition& c) {
    return c.Holds(values[static_cast<std::size_t>(c.parameter)]);
  });
}

}  // namespace Engine
