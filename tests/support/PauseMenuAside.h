#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

// For tests of a level's own guard against taps while paused: the pause menu, whose blocker
// would take those taps (and end the pause), is set aside first.
inline void SetPauseMenuAside() {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == "PausePanel") object->SetActive(false);
}
