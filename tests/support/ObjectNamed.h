#pragma once
#include <string>

#include "engine/core/SceneObject.h"

namespace Testing {

// The first object of this name in the current world; throws when there is none, so a test
// fails on the missing object rather than on a null one.
Engine::SceneObject& ObjectNamed(const std::string& name);

}  // namespace Testing
