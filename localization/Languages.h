#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Language.h"
#include "foundation/SafeEvent.h"

namespace TOLM::Localization {

// The languages the project offers, the device's language and the stored choice.
class Languages {
 public:
  static const std::vector<Language>& available_languages();
  static bool IsAvailable(Language lang);
  // -1 when absent or None.
  static int IndexOfLocalStorage(Language lang);
  static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

  static Language GetLanguage();
  static std::string GetLanguageName();
  static std::string Name(Language lang);
  static void SetLanguage(Language lang);
  // Exact names only; nothing when no available language has the name.
  static void SetLanguageByName(std::string_view name);
  static void SaveSetting(Language lang);
  // The language stored by an earlier start; None when there is none.
  static Language StoredLanguage();

  // English when offered (or when nothing is), else the first offered language.
  static Language GetMainLanguage();
  // Wraps to the first; the current language itself when it is not offered.
  static Language GetNextLanguage();
  static std::string GetOSLanguage();
  // English when the device's language is not a name of the enumeration.
  static Language GetSystemLanguage();
  // Languages a child of that language is likely to read when its own is not offered.
  static Language GetOverrideLanguage(Language target);
  // The stored choice, else the device's language (mapped and checked against the offered ones
  // when `checkAvailable`).
  static Language DetectLanguage(bool checkAvailable);
  static bool IsMuslim();

  static void SubscribeOnLangChange(SafeEvent<Language>::Handler handler);
  static void UnsubscribeOnLangChange(const SafeEvent<Language>::Handler& handler);

  static constexpr const char* kPrefsKey = "CurrentLanguage";
};

}  // namespace TOLM::Localization
