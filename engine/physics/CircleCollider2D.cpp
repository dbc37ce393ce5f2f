/*
 * Measures how long the transform makes the local x and y unit vectors in the XY plane; with
 * scales 2 and 3, a radius of 0.5 becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace Engine {

Shape2D CircleCollider2D::WorldShape() const {
  const Matrix4 to_world = GetTransform().LocalToWorld();
  const float scale_x = to_world.MultiplyVector({1, 0, 0}).XY().Length();
  const float scale_y = to_world.MultiplyVector({0, 1, 0}).XY().Length();
  return Shape2D::Circle(WorldCenter(to_world), std::fabs(radius) * std::max(scale_x, scale_y));
}

}  // namespace Engine
