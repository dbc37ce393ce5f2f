#pragma once
#include "foundation/SafeEvent.h"
#include "ui/PointerClickBase.h"

// The end panel's way back to the map: hidden (scale zero) until the panel has finished, then
// it grows in.
class EndLevelButton : public TOLM::PointerClickBase {
 public:
  static constexpr float SHOW_DURATION = 0.2f;

  void Show();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Click(const Engine::PointerEventData& pointer) override;

 private:
  TOLM::SafeEvent<>::Handler ShowHandler() {
    return TOLM::SafeEvent<>::Handler::Bind(this, &EndLevelButton::Show);
  }
};
