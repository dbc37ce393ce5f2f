/*
 * Runs a switch that darkens and reveals without loading a scene. PrepareTransition starts the
 * fade, OnScreenDark either shows an advertisement or continues at once, and LoadAction waits for
 * loadables before it completes the switch. Exceptions from the two callbacks are logged here, so
 * they do not stop the sequence.
 */
#include "scenes/SimulationTransitionHandler.h"

#include "foundation/LogException.h"
#include "foundation/ServiceFade.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

// The fixed target name gets past the base's IsValid, which refuses an empty name or "None".
SimulationTransitionHandler::SimulationTransitionHandler(Callback changed, Callback ads,
                                                         float override_duration)
    : TransitionHandler(SceneLoaderBase::transition_simulation, override_duration),
      show_ads(std::move(ads)),
      screen_changed(std::move(changed)) {
  visible_loading_ui = false;
  fade_color = Engine::Color::Black();
}

void SimulationTransitionHandler::PrepareTransition() {
  SceneLoaderBase::LogMessage("Prepare simulation transition without change scene");
  FadeToDark();
}

void SimulationTransitionHandler::OnScreenDark() {
  ScreenObscured();
  if (show_ads)
    ShowAds();
  else
    ContinueLoad();
}

// The advertisement's closed event continues the switch. A show that fails brings no closed
// event, so the switch goes on at once instead of staying dark for ever.
void SimulationTransitionHandler::ShowAds() {
  try {
    show_ads();
    // The callback may have continued or ended the switch before returning; only one that still
    // waits needs the timeout.
    if (IsRunning() && !loadAction) HoldForAdvertisement();
  } catch (...) {
    LogException(std::current_exception(), "SceneLoader ► Show Ads");
    ContinueLoad();
  }
}

Engine::Routine SimulationTransitionHandler::LoadAction() {
  if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    co_yield WaitLoadables();
  }
  // Completing first means the switch has already ended when the callback runs.
  Complete();
  ReportScreenChanged();
}

void SimulationTransitionHandler::ReportScreenChanged() {
  if (!screen_changed) return;
  try {
    screen_changed();
  } catch (...) {
    LogException(std::current_exception(), "SceneLoader ► On Screen Changed");
  }
}

}  // namespace TOLM::SceneManagement
