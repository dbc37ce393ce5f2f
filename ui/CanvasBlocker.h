#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/SafeEvent.h"

namespace TOLM {

// A full-screen blocker that tells everyone when the interface is locked behind it and when it
// is tapped.
class CanvasBlocker : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  static void OnCanvasLocked(SafeEvent<bool>::Handler handler, bool subscribe = true);
  static void OnClick(SafeEvent<>::Handler handler, bool subscribe = true);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const Engine::PointerEventData& pointer) override;

  static void EndRun();

 private:
  static SafeEvent<bool> lockedEvent;
  static SafeEvent<> clickEvent;
};

}  // namespace TOLM
