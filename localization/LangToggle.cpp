/*
 * Ties one toggle to one language in both directions. Switching it on requests the language, and
 * the language-loaded event moves the toggle without a notification, so following a change does
 * not request it again.
 */
#include "localization/LangToggle.h"

#include "engine/core/SceneObject.h"
#include "localization/Languages.h"
#include "localization/LocalizationManager.h"

namespace TOLM::Localization {

void LangToggle::Awake() {
  if (!Languages::IsAvailable(lang)) Owner().SetActive(false);
}

void LangToggle::Start() {
  ToggleButton::Start();
  if (lang == Languages::GetLanguage()) SetToggle(true);
  // Set after the initial SetToggle, so that showing the current language does not request it.
  initialized = true;
  LocalizationManager::SubscribeOnLanguageLoaded(FollowHandler());
}

void LangToggle::OnDestroy() {
  LocalizationManager::UnsubscribeOnLanguageLoaded(FollowHandler());
  ToggleButton::OnDestroy();
}

void LangToggle::OnValueChanged(bool on) {
  if (on && initialized) Languages::SetLanguage(lang);
}

// A language chosen elsewhere (the settings panel) shows here too, without choosing again.
void LangToggle::Follow(Language current) {
  if (toggle) toggle->SetIsOnWithoutNotify(current == lang);
}

}  // namespace TOLM::Localization
