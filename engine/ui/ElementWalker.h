#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ui/ElementFrame.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Visits `element` and the active UI elements below it in painting order (parents before
// children, siblings in order), each with its frame. Allocates nothing.
template <class Visit>
void WalkElements(RectTransform& element, const ElementFrame& parent, Visit& visit) {
  const SceneObject& owner = element.Owner();
  if (!owner.ActiveSelf() || owner.IsDestroyRequested()) return;
  const ElementFrame frame = parent.Enter(element);
  visit(element, frame);
  for (int i = 0; i < element.ChildCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(element.GetChild(i)))
      WalkElements(*child, frame, visit);
}

}  // namespace Engine
