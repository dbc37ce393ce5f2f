/*
 * Scans the current world's objects in order and compares whole names, so the cost grows with the
 * world.
 */
#include "tests/support/ObjectNamed.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace Testing {

Engine::SceneObject& ObjectNamed(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == name) return *object;
  throw std::logic_error("no object " + name);
}

}  // namespace Testing
