#pragma once
#include <functional>

#include "scenes/TransitionHandler.h"

namespace TOLM::SceneManagement {

// Darkens and reveals without loading a scene, optionally showing an advertisement while dark.
class SimulationTransitionHandler : public TransitionHandler {
 public:
  using Callback = std::function<void()>;

  // A negative duration means the project setting, for both fades.
  SimulationTransitionHandler(Callback screen_changed, Callback show_ads, float override_duration);

  Callback show_ads;
  Callback screen_changed;  // when the reveal starts, while the screen is still dark

 protected:
  void PrepareTransition() override;
  void OnScreenDark() override;
  Engine::Routine LoadAction() override;

 private:
  void ShowAds();
  void ReportScreenChanged();
};

}  // namespace TOLM::SceneManagement
