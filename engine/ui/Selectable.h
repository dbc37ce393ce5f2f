#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/SelectionHandlers.h"

namespace Engine {

// Tints of a control's target graphic by state.
struct ColorBlock {
  Color normal = Color::White();
  Color pressed{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  Color disabled{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  float color_multiplier = 1;
};

// The base of controls: interactable or not (a CanvasGroup above can veto), pressed while the
// pointer that went down on it is held, and tinting its target graphic (its own graphic unless
// set) for those states. Pressing it makes it the event system's selected object.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> target_graphic;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, and every group above allows interaction.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnPointerUp(const PointerEventData& pointer) override;
  void OnSelect() override {}
  void OnDeselect() override {}

 private:
  void ApplyState();

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace Engine
