#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace TOLM {

// Base of the button components: OnButtonClick hears the element's button.
class ButtonClickHandler : public Engine::Component {
 public:
  bool center_pivot = true;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::RectTransform> rect_transform;

  // The set-up waits for the first step, so editor data and a button added after this
  // component count.
  void Start() override;
  void OnDestroy() override;

 protected:
  virtual void OnButtonClick() = 0;

 private:
  Engine::Event<>::Handler ClickHandler() {
    return Engine::Event<>::Handler::Bind(this, &ButtonClickHandler::OnButtonClick);
  }
};

}  // namespace TOLM
