#include "ui/ToggleButton.h"

#include "engine/core/SceneObject.h"
#include "ui/ClickElement.h"

namespace TOLM {

void ToggleButton::Start() {
  rect_transform = Engine::RectTransform::Of(*this);
  if (Engine::Toggle* own = FindToggle()) own->onValueChanged.Add(ValueHandler());
  ClickElement::Prepare(*this, center_pivot);
}

void ToggleButton::OnDestroy() {
  if (toggle) toggle->onValueChanged.Remove(ValueHandler());
}

void ToggleButton::SetToggle(bool on) {
  if (Engine::Toggle* own = FindToggle()) own->SetIsOn(on);
}

// Also before the set-up: a subclass may set its toggle when first enabled.
Engine::Toggle* ToggleButton::FindToggle() {
  if (!toggle) toggle = Owner().GetComponent<Engine::Toggle>();
  return toggle.Get();
}

}  // namespace TOLM
