/*
 * Makes a language ready with built-in clips. Both InitLanguage forms end in InitLanguageSounds,
 * which first sets the language in SoundLookup and then lets SetReadyLanguage handle the texts,
 * the saving and the event.
 */
#include "localization/LocalizationResources.h"

#include "audio/SoundLookup.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "localization/Languages.h"

namespace TOLM::Localization {

void LocalizationResources::InitLanguage() {
  InitLanguageSounds(Languages::DetectLanguage(true), true);
}

void LocalizationResources::InitLanguage(Language required_lang, bool save) {
  // A repeated request ends here, without another save or event.
  if (required_lang == loaded_lang) return;
  if (!Languages::IsAvailable(required_lang)) {
    Engine::Log::Error("LocalizationManager: Language are not available for project " +
                       Languages::Name(required_lang));
    return;
  }
  InitLanguageSounds(required_lang, save);
}

void LocalizationResources::InitLanguageSounds(Language lang, bool save) {
  if (Engine::Application::IsDebugBuild())
    Engine::Log::Info("LocalizationManager: Initialization localization resources for " +
                      Languages::Name(lang));
  // Comes before SetReadyLanguage, so listeners to its event find the clip language already
  // switched.
  Audio::SoundLookup::SetLanguage(lang, Languages::GetMainLanguage());
  SetReadyLanguage(lang, save);
}

}  // namespace TOLM::Localization
