#pragma once
#include <limits>
#include <optional>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// Ray casts against the box colliders of the current world.
class Physics {
 public:
  // The nearest hit among enabled colliders on active objects, within max_distance.
  static std::optional<RaycastHit> Raycast(
      const Ray& ray, float max_distance = std::numeric_limits<float>::infinity());
};

}  // namespace Engine
