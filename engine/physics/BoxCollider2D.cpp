#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace Engine {

Shape2D BoxCollider2D::WorldShape() const {
  const Matrix4 to_world = GetTransform().LocalToWorld();
  // The box's half edges in world space; their projections on x and y bound the rotated box.
  const Vector3 edge_x = to_world.MultiplyVector({size.x * 0.5f, 0, 0});
  const Vector3 edge_y = to_world.MultiplyVector({0, size.y * 0.5f, 0});
  const Vector2 half{std::fabs(edge_x.x) + std::fabs(edge_y.x),
                     std::fabs(edge_x.y) + std::fabs(edge_y.y)};
  return Shape2D::Box(WorldCenter(to_world), half);
}

}  // namespace Engine
