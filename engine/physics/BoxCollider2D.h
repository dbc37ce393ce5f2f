#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

// A box in the XY plane. Under a rotated transform it acts as the axis-aligned bounds of the
// rotated box, which is exact for the right angles the game uses and generous in between.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size{1, 1};

  Shape2D WorldShape() const override;
};

}  // namespace Engine
