#pragma once
#include "engine/core/Vector3.h"

namespace Engine {

// A kick towards `direction` that springs back: `vibrato` oscillations fading to rest, the swings
// past the origin scaled by `elasticity` (0 never crosses the origin, 1 swings back fully).
struct PunchMotion {
  Vector3 direction;
  int vibrato = 10;
  float elasticity = 1;

  // Offset from the origin at `progress` (0..1); zero at both ends.
  Vector3 Offset(float progress) const;
};

}  // namespace Engine
