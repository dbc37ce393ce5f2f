#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/ColliderRegistry.h"

namespace Engine {

void Physics2D::Step() {
  if (!World::Exists()) return;
  // Held for the whole step: reports may stop the world's last collider.
  if (const std::shared_ptr<ColliderRegistry> registry = ColliderRegistry::Find(World::Current()))
    registry->StepTriggers();
}

}  // namespace Engine
