/*
 * Keeps a button hidden unless the application runs on Android and a newer store version is known.
 * Awake either leaves the button as it is or hides it and waits for the version check, whose
 * result may show it again.
 */
#include "services/ui/UpdateAppButton.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "foundation/ConstSettings.h"
#include "services/CheckVersionModule.h"
#include "services/ExternalUrl.h"

namespace TOLM {
namespace {

bool OnAndroid() {
  return Engine::Application::Platform() == Engine::RuntimePlatform::Android;
}

}  // namespace

void UpdateAppButton::Awake() {
  if (OnAndroid() && CheckVersionModule::IsAvailableUpdateApp()) return;
  // Off Android there is no subscription, so nothing here shows the button again.
  if (OnAndroid())
    CheckVersionModule::SubscribeVersionChecked(CheckVersionModule::VersionChecked::Handler::Bind(
        this, &UpdateAppButton::OnVersionChecked));
  Owner().SetActive(false);
}

void UpdateAppButton::OnDestroy() {
  CheckVersionModule::UnsubscribeVersionChecked(
      CheckVersionModule::VersionChecked::Handler::Bind(this, &UpdateAppButton::OnVersionChecked));
  ButtonClickHandler::OnDestroy();
}

void UpdateAppButton::OnButtonClick() {
  ExternalUrl::Open(ConstSettings::GetApplicationMarketURL());
}

void UpdateAppButton::OnVersionChecked(std::string) {
  if (CheckVersionModule::IsAvailableUpdateApp()) Owner().SetActive(true);
}

}  // namespace TOLM
