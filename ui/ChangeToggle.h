#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/SafeEvent.h"

namespace TOLM {

// The look of a code-built toggle: a flag on the left half, green, when on; on the right half,
// red, when off. It follows every change of the toggle and passes it on.
class ChangeToggle : public Engine::Component {
 public:
  static constexpr Engine::Color ON_COLOR{150 / 255.0f, 220 / 255.0f, 160 / 255.0f, 1};
  static constexpr Engine::Color OFF_COLOR{215 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1};

  using Handler = SafeEvent<ChangeToggle&, bool>::Handler;

  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Toggle> toggle;
  SafeEvent<ChangeToggle&, bool> OnChangeEvent;

  // Listens to `target` from now on.
  void Attach(Engine::Toggle& target);
  void OnChange(bool isOn);
  void OnDestroy() override;

 private:
  // Shows the state without telling anyone.
  void Show(bool isOn);
};

}  // namespace TOLM
