#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace TOLM {

// Base of the click components: a click reaches Click unless the element's selectable is not
// interactable.
class PointerClickBase : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  // The element's selectable, if any; looked up at the first click.
  Engine::Ref<Engine::Selectable> selectable;

  void OnPointerClick(const Engine::PointerEventData& pointer) override;

 protected:
  virtual void Click(const Engine::PointerEventData& pointer) = 0;
};

}  // namespace TOLM
