/*
 * Logs an error naming the object, the active scene and the comment text, then deactivates the
 * object carrying the component.
 */
#include "ui/ObsoletedObjectMarker.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace TOLM {

void ObsoletedObjectMarker::Start() {
  Engine::Log::Error("Game object " + Owner().Name() + " on scene " +
                     Engine::SceneManager::Current().ActiveScene().name +
                     " are obsoleted: " + comment);
  Owner().SetActive(false);
}

}  // namespace TOLM
