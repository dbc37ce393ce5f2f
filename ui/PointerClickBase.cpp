/*
 * Filters clicks by the element's selectable; while none is found, each click searches again and
 * passes.
 */
#include "ui/PointerClickBase.h"

#include "engine/core/SceneObject.h"

namespace TOLM {

void PointerClickBase::OnPointerClick(const Engine::PointerEventData& pointer) {
  if (!selectable) selectable = Owner().GetComponent<Engine::Selectable>();
  if (selectable && !selectable->IsInteractable()) return;
  Click(pointer);
}

}  // namespace TOLM
