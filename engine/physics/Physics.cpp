#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderRegistry.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float max_distance) {
  if (!World::Exists()) return std::nullopt;
  const std::shared_ptr<ColliderRegistry> registry = ColliderRegistry::Find(World::Current());
  if (!registry) return std::nullopt;
  std::optional<RaycastHit> nearest;
  for (BoxCollider* box : registry->Boxes()) {
    // Each hit lowers the limit, so only a nearer box can replace it.
    const std::optional<float> distance = box->Raycast(ray, max_distance);
    if (!distance) continue;
    nearest = RaycastHit{box, ray.GetPoint(*distance), *distance};
    max_distance = *distance;
  }
  return nearest;
}

}  // namespace Engine
