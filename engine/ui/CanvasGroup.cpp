/*
 * Registers the group in its element's parts while enabled, and answers interaction queries by
 * climbing the parents through those slots.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const Component& component) {
  for (const Transform* t = &component.GetTransform(); t; t = t->Parent()) {
    const auto* rect = dynamic_cast<const RectTransform*>(t);
    const CanvasGroup* group = rect ? rect->Parts().group : nullptr;
    if (!group) continue;
    if (!group->interactable) return false;
    // Tested after the group's own flag: ignoring parents ends the climb but does not lift this
    // group's own block.
    if (group->ignore_parent_groups) return true;
  }
  return true;
}

void CanvasGroup::OnEnable() {
  if (RectTransform* rect = RectTransform::Of(*this))
    ElementParts::Assign(rect->Parts().group, this, true);
}

void CanvasGroup::OnDisable() {
  if (RectTransform* rect = RectTransform::Of(*this))
    ElementParts::Assign(rect->Parts().group, this, false);
}

}  // namespace Engine
