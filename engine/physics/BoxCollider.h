#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"

namespace Engine {

class ColliderRegistry;

// A box for ray casts: centre and size in the object's local space, so it follows the object's
// full transform (position, rotation and scale of the whole parent chain).
class BoxCollider final : public Component {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  // The distance along the ray at which it enters the box, if that is within max_distance. A ray
  // that starts inside the box does not hit it.
  std::optional<float> Raycast(const Ray& ray, float max_distance) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<ColliderRegistry> registry_;
};

}  // namespace Engine
