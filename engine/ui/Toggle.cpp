/*
 * Every change of state goes through Set(), which asks the group first, then stores the state,
 * updates the mark and raises the event. A toggle is registered with its group only while enabled,
 * and a group that is not running imposes no rule.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_.Get()) return;
  // The old group must be left while group_ still refers to it.
  if (ToggleGroup* old = group_.Get(); old && IsActiveAndEnabled()) old->UnregisterToggle(*this);
  group_ = group;
  if (!group || !IsActiveAndEnabled()) return;
  group->RegisterToggle(*this);
  if (is_on_) group->NotifyToggleOn(*this);
}

void Toggle::OnEnable() {
  if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!is_on_);
}

ToggleGroup* Toggle::RunningGroup() const {
  ToggleGroup* group = group_.Get();
  return group && group->IsActiveAndEnabled() ? group : nullptr;
}

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  ToggleGroup* group = RunningGroup();
  if (!on && group && !group->allow_switch_off && !group->AnyOtherOn(*this)) return;
  // Stored before the others are told: each of them may turn off only if AnyOtherOn() already
  // finds this one on.
  is_on_ = on;
  if (on && group) group->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.Get()) mark->SetRenderAlpha(is_on_ ? 1.0f : 0.0f);
}

}  // namespace Engine
