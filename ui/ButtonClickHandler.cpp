/*
 * Links OnButtonClick to the button on the same object from Start to OnDestroy; removal uses a
 * handler built from the same object and method.
 */
#include "ui/ButtonClickHandler.h"

#include "engine/core/SceneObject.h"
#include "ui/ClickElement.h"

namespace TOLM {

void ButtonClickHandler::Start() {
  button = Owner().GetComponent<Engine::Button>();
  rect_transform = Engine::RectTransform::Of(*this);
  if (button) button->onClick.Add(ClickHandler());
  ClickElement::Prepare(*this, center_pivot);
}

void ButtonClickHandler::OnDestroy() {
  if (button) button->onClick.Remove(ClickHandler());
}

}  // namespace TOLM
