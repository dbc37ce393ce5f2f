#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

// A half-line in world space. The direction is kept normalised so distances along the ray are
// world units.
struct Ray {
  Vector3 origin;
  Vector3 direction;

  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
