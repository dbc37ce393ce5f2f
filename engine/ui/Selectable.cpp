/*
 * Keeps the interactable and pressed flags and derives the graphic's tint from them. Every state
 * change ends in ApplyState(), which also runs each frame, so a change in a group above shows
 * without a call to this control.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(*this);
}

void Selectable::Awake() {
  if (!target_graphic) target_graphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyState();
}

void Selectable::Update() {
  ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pressed_ = IsInteractable();
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyState();
}

void Selectable::ApplyState() {
  Graphic* graphic = target_graphic.Get();
  if (!graphic || transition != Transition::ColorTint) return;
  // Disabled wins over pressed, so a control blocked while held shows the disabled tint.
  const Color tint = !IsInteractable() ? colors.disabled
                     : pressed_        ? colors.pressed
                                       : colors.normal;
  // The multiplier scales the colour channels only; alpha passes through unchanged.
  const float m = colors.color_multiplier;
  graphic->SetTint({tint.r * m, tint.g * m, tint.b * m, tint.a});
}

}  // namespace Engine
