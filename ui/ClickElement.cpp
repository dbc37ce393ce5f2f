/*
 * Puts the element's animator on unscaled time and, if asked, centres the pivot; an element
 * without an animator or a rectangle just skips that step.
 */
#include "ui/ClickElement.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/RectUtils.h"

namespace TOLM {

void ClickElement::Prepare(Engine::Component& element, bool center_pivot) {
  if (auto* animator = element.Owner().GetComponent<Engine::Animator>())
    animator->update_mode = Engine::Animator::UpdateMode::UnscaledTime;
  if (!center_pivot) return;
  if (Engine::RectTransform* rectangle = Engine::RectTransform::Of(element))
    RectUtils::CenterPivot(*rectangle);
}

}  // namespace TOLM
