/*
 * Maps each world to one shared registry through a global list of weak pointers, so the list
 * itself keeps no registry alive. Acquire returns the live registry or creates one, while Find
 * only looks.
 */
#include "engine/physics/ColliderRegistry.h"

#include <algorithm>

namespace Engine {
namespace {

struct WorldRegistry {
  const World* world;
  std::weak_ptr<ColliderRegistry> registry;
};

std::vector<WorldRegistry> g_registries;

}  // namespace

std::shared_ptr<ColliderRegistry> ColliderRegistry::Find(const World& world) {
  // An expired entry may name a dead world whose address a new world now has; it is skipped.
  for (const WorldRegistry& entry : g_registries)
    if (entry.world == &world)
      if (std::shared_ptr<ColliderRegistry> live = entry.registry.lock()) return live;
  return nullptr;
}

std::shared_ptr<ColliderRegistry> ColliderRegistry::Acquire(const World& world) {
  if (std::shared_ptr<ColliderRegistry> live = Find(world)) return live;
  // Sweeping whenever a registry is created keeps dead entries from piling up as worlds come and
  // go.
  std::erase_if(g_registries, [](const WorldRegistry& entry) { return entry.registry.expired(); });
  auto created = std::make_shared<ColliderRegistry>();
  g_registries.push_back({&world, created});
  return created;
}

void ColliderRegistry::Remove(BoxCollider& box) {
  std::erase(boxes_, &box);
}

void ColliderRegistry::Remove(Collider2D& collider) {
  std::erase(colliders_, &collider);
  // Pairs hold raw pointers, so they must go together with the collider.
  contacts_.Drop(collider);
}

}  // namespace Engine
