/*
 * Computes a punch as a sine of whole turns, damped linearly by the remaining progress.
 */
#include "engine/tween/PunchMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

Vector3 PunchMotion::Offset(float progress) const {
  const float p = std::clamp(progress, 0.0f, 1.0f);
  const auto turns = static_cast<float>(std::max(1, vibrato));
  float wave = std::sin(2 * std::numbers::pi_v<float> * turns * p);
  if (wave < 0) wave *= elasticity;
  // With vibrato 1, progress 0.25 gives 0.75 of `direction`.
  return direction * (wave * (1 - p));
}

}  // namespace Engine
