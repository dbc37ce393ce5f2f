#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle in the XY plane. A non-uniform scale stretches it by the larger of its x and y
// scales, so it stays a circle.
class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;

  Shape2D WorldShape() const override;
};

}  // namespace Engine
