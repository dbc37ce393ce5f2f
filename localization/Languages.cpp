/*
 * Decides which language to use from the stored choice, the device's language and the list in the
 * settings. DetectLanguage joins these: the stored choice wins, then the device's language, then a
 * related one, then the main one. The current language itself is held elsewhere: reads and changes
 * go through LocalizationManager, and the change event belongs to LocalizationStorage.
 */
#include "localization/Languages.h"

#include <algorithm>
#include <array>

#include "engine/content/PrefsStore.h"
#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/NextFrameCall.h"
#include "foundation/TOLMSettings.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationStorage.h"

namespace TOLM::Localization {

const std::vector<Language>& Languages::available_languages() {
  return TOLMSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
  const auto& all = available_languages();
  return std::find(all.begin(), all.end(), lang) != all.end();
}

int Languages::IndexOfLocalStorage(Language lang) {
  // None gives -1 even if the settings list contains it.
  if (lang == Language::None) return -1;
  const auto& local = TOLMSettings::settings().localized_local_storage;
  const auto found = std::find(local.begin(), local.end(), lang);
  return found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

Language Languages::GetLanguage() {
  return LocalizationManager::GetLanguage();
}

std::string Languages::Name(Language lang) {
  return std::string(Engine::EnumNames<Language>::ToString(lang));
}

std::string Languages::GetLanguageName() {
  return Name(GetLanguage());
}

void Languages::SetLanguage(Language lang) {
  if (Engine::Application::IsDebugBuild())
    Engine::Log::Info("Languages: SetLanguage to " + Name(lang));
  LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view name) {
  for (Language lang : available_languages())
    if (Name(lang) == name) {
      SetLanguage(lang);
      return;
    }
}

void Languages::SaveSetting(Language lang) {
  Engine::PrefsStore::SetInt(kPrefsKey, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

// A number that names no language (a damaged or foreign prefs file) counts as no choice.
Language Languages::StoredLanguage() {
  // An absent key reads as 0, which then passes the same check as a stored number.
  const auto stored = static_cast<Language>(Engine::PrefsStore::GetInt(kPrefsKey, 0));
  for (Language lang : Engine::EnumNames<Language>::Values())
    if (lang == stored) return stored;
  return Language::None;
}

Language Languages::GetMainLanguage() {
  const auto& all = available_languages();
  // The empty test gives English although it is not offered, and keeps front() away from an empty
  // list.
  if (all.empty() || IsAvailable(Language::English)) return Language::English;
  return all.front();
}

Language Languages::GetNextLanguage() {
  const auto& all = available_languages();
  const Language current = GetLanguage();
  const auto found = std::find(all.begin(), all.end(), current);
  // This also catches an empty list, so front() below has an element to return.
  if (found == all.end()) return current;
  // With A, B and C offered, B gives C and C gives A; a single offered language gives itself.
  return std::next(found) == all.end() ? all.front() : *std::next(found);
}

std::string Languages::GetOSLanguage() {
  return Engine::SystemInfo::Language();
}

Language Languages::GetSystemLanguage() {
  const std::string name = GetOSLanguage();
  if (Engine::Application::IsDebugBuild()) Engine::Log::Info("Device language is " + name);
  const auto parsed = Engine::EnumNames<Language>::Parse(name, true);
  // A device name that parses to None is treated like one that does not parse.
  return parsed && *parsed != Language::None ? *parsed : Language::English;
}

Language Languages::GetOverrideLanguage(Language target) {
  switch (target) {
    case Language::Belarusian:
    case Language::Ukrainian:
      return Language::Russian;
    case Language::Catalan:
      return Language::Spanish;
    default:
      return target;
  }
}

Language Languages::DetectLanguage(bool checkAvailable) {
  // The stored choice returns first, so checkAvailable concerns the device's language alone.
  if (const Language stored = StoredLanguage(); stored != Language::None) return stored;
  Language lang = GetSystemLanguage();
  if (checkAvailable && !IsAvailable(lang)) {
    // For a Ukrainian device without Ukrainian on offer, Russian is tried next; if that is not
    // offered either, the main language is taken.
    lang = GetOverrideLanguage(lang);
    if (!IsAvailable(lang)) lang = GetMainLanguage();
  }
  return lang;
}

// Compares the device's language name exactly with the list; the language chosen in the
// application plays no part.
bool Languages::IsMuslim() {
  static constexpr std::array<std::string_view, 8> kNames = {
      "Kazakh", "Albanian", "Kyrgyz", "Sinhala", "Turkish", "Indonesian", "Arabic", "Bengali"};
  return std::find(kNames.begin(), kNames.end(), GetOSLanguage()) != kNames.end();
}

void Languages::SubscribeOnLangChange(SafeEvent<Language>::Handler handler) {
  LocalizationStorage::OnLanguageLoaded += std::move(handler);
}

void Languages::UnsubscribeOnLangChange(const SafeEvent<Language>::Handler& handler) {
  LocalizationStorage::OnLanguageLoaded -= handler;
}

}  // namespace TOLM::Localization
