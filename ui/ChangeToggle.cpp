/*
 * Keeps a flag image in step with a toggle: Attach subscribes and draws the current state, and
 * later changes are drawn before OnChangeEvent passes them on.
 */
#include "ui/ChangeToggle.h"

#include "engine/ui/RectTransform.h"

namespace TOLM {

void ChangeToggle::Attach(Engine::Toggle& target) {
  toggle = &target;
  target.onValueChanged.Add(Engine::Event<bool>::Handler::Bind(this, &ChangeToggle::OnChange));
  Show(target.IsOn());
}

void ChangeToggle::OnDestroy() {
  if (toggle)
    toggle->onValueChanged.Remove(
        Engine::Event<bool>::Handler::Bind(this, &ChangeToggle::OnChange));
}

void ChangeToggle::OnChange(bool isOn) {
  Show(isOn);
  OnChangeEvent.Invoke(*this, isOn);
}

void ChangeToggle::Show(bool isOn) {
  // Attach draws at once, so a background set after it stays undrawn until the next change.
  if (!background) return;
  if (Engine::RectTransform* flag = background->Element())
    isOn ? flag->SetAnchors({0, 0}, {0.5f, 1}) : flag->SetAnchors({0.5f, 0}, {1, 1});
  background->color = isOn ? ON_COLOR : OFF_COLOR;
}

}  // namespace TOLM
