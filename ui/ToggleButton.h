#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"  // Toggle.h needs it complete

namespace TOLM {

// Base of the toggle components: OnValueChanged hears the element's toggle.
class ToggleButton : public Engine::Component {
 public:
  bool center_pivot = true;
  Engine::Ref<Engine::Toggle> toggle;
  Engine::Ref<Engine::RectTransform> rect_transform;

  // The set-up waits for the first step, so editor data and a toggle added after this
  // component count.
  void Start() override;
  void OnDestroy() override;

  // Sets the toggle, which then tells OnValueChanged as a click would.
  void SetToggle(bool on);

 protected:
  virtual void OnValueChanged(bool on) = 0;

 private:
  Engine::Toggle* FindToggle();
  Engine::Event<bool>::Handler ValueHandler() {
    return Engine::Event<bool>::Handler::Bind(this, &ToggleButton::OnValueChanged);
  }
};

}  // namespace TOLM
