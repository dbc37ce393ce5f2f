/*
 * Schedules the destruction of the whole object, not just this component.
 */
#include "ui/DestroyWithDelay.h"

#include "engine/core/SceneObject.h"

namespace TOLM {

void DestroyWithDelay::OnStart() {
  Engine::Object::Destroy(&Owner(), seconds);
}

}  // namespace TOLM
