/*
 * Fills a label with the text of its key on enable, and again at each language-loaded event until
 * it is disabled.
 */
#include "localization/LanguageTextKey.h"

#include "engine/core/SceneObject.h"
#include "localization/LocalizationManager.h"

namespace TOLM::Localization {

void LanguageTextKey::OnEnable() {
  Refresh(Language::None);
  LocalizationManager::SubscribeOnLanguageLoaded(RefreshHandler());
}

void LanguageTextKey::OnDisable() {
  LocalizationManager::UnsubscribeOnLanguageLoaded(RefreshHandler());
}

void LanguageTextKey::Refresh(Language /*any_lang*/) {
  if (!label) label = Owner().GetComponent<Engine::Text>();
  if (!label) return;
  // Must come before SetText, which overwrites the label's first text.
  if (defaultValue.empty()) defaultValue = label->GetText();
  label->SetText(LocalizationManager::GetString(text_key, defaultValue));
}

}  // namespace TOLM::Localization
