/*
 * Keeps the mask entry in its element's parts in step with being enabled; without a RectTransform
 * it does nothing.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void RectMask2D::OnEnable() {
  if (RectTransform* rect = RectTransform::Of(*this))
    ElementParts::Assign(rect->Parts().mask, this, true);
}

void RectMask2D::OnDisable() {
  if (RectTransform* rect = RectTransform::Of(*this))
    ElementParts::Assign(rect->Parts().mask, this, false);
}

}  // namespace Engine
