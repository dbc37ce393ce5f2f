/*
 * Runs a routine while enabled that shows or hides the plug by network state. The routine's handle
 * doubles as the "check is running" flag that the press handler tests.
 */
#include "scenes/NoInternetPlug.h"

#include "engine/platform/Network.h"
#include "engine/ui/EventSystem.h"
#include "foundation/TOLMSettings.h"

namespace TOLM::SceneManagement {

void NoInternetPlug::OnEnable() {
  if (forAssetBundlesOnly && !TOLMSettings::settings().asset_bundle_storage_enabled) return;
  action = Engine::StartRoutine(*this, RefreshEverySecond());
}

// The routine stops with the component; the handle only tells that the check runs.
void NoInternetPlug::OnDisable() {
  if (action) Engine::StopRoutine(action);
  action = {};
}

void NoInternetPlug::OnPointerDown(const Engine::PointerEventData&) {
  // If OnEnable returned early, the handle stays empty and presses are ignored even while offline.
  if (!action || Engine::Network::IsReachable()) return;
  if (Engine::EventSystem* events = Engine::EventSystem::Current())
    events->SetSelectedObject(&Owner());
}

void NoInternetPlug::Refresh() {
  if (plug) plug->SetActive(!Engine::Network::IsReachable());
}

Engine::Routine NoInternetPlug::RefreshEverySecond() {
  for (;;) {
    // Refreshing before the wait sets the plug at once, not one interval later.
    Refresh();
    co_yield Engine::Wait::Seconds(kRefreshInterval);
  }
}

}  // namespace TOLM::SceneManagement
