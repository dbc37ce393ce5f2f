#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "foundation/SafeEvent.h"

namespace RateMePlugin {

// Closes the dialogue; with nobody listening it goes back to the first scene.
class CloseButton : public Engine::Component {
 public:
  static void OnClose(TOLM::SafeEvent<>::Handler handler, bool subscribe = true);
  static void EndRun();

  void Awake() override;
  void OnDestroy() override;
  void Click();

 private:
  Engine::Delegate<void()> ClickHandler() {
    return Engine::Delegate<void()>::Bind(this, &CloseButton::Click);
  }
  static TOLM::SafeEvent<> onClose_;
};

}  // namespace RateMePlugin
