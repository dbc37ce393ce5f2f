/*
 * Records which language is ready and announces it to the listeners.
 */
#include "localization/LocalizationStorage.h"

#include "engine/runtime/RunState.h"
#include "localization/Languages.h"
#include "localization/LocalizationManager.h"

namespace TOLM::Localization {

SafeEvent<Language> LocalizationStorage::OnLanguageLoaded;
const Engine::RunState::Registration kRunState{
    Engine::RunLayer::Localization, "LocalizationStorage", &LocalizationStorage::ResetRun};

Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

// The order matters: loaded_lang is set first, so a listener that asks for the current language
// gets the new one, and the event comes last, after the text table was requested.
void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  loaded_lang = lang;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded.Invoke(lang);
}

void LocalizationStorage::ResetRun() {
  OnLanguageLoaded.Clear();
}

}  // namespace TOLM::Localization
