/*
 * Adds the object to OrderedViewsManager on enable and removes it on disable, until the first
 * visibility call.
 */
#include "ui/OrderedSceneObject.h"

#include "engine/core/SceneObject.h"
#include "foundation/OrderedViewsManager.h"

namespace TOLM {

void OrderedSceneObject::OnEnable() {
  if (!ignoreNext) OrderedViewsManager::AddView(this, 0);
}

void OrderedSceneObject::OnDisable() {
  if (!ignoreNext) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy() {
  OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  // Set before SetActive, so that any OnEnable or OnDisable it triggers leaves the view list
  // alone.
  ignoreNext = true;
  Owner().SetActive(visible);
  visible ? OnShown.Invoke() : OnHide.Invoke();
}

}  // namespace TOLM
