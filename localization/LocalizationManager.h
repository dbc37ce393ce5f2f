#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "audio/AudioTypes.h"
#include "foundation/Language.h"
#include "foundation/SafeEvent.h"
#include "foundation/TextFormat.h"
#include "localization/LocalizationStorage.h"
#include "localization/LocalizationText.h"

namespace TOLM::Localization {

// The current language's texts and sounds.
class LocalizationManager {
 public:
  // `save` false keeps `target` out of the prefs store.
  static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target,
                         bool save = true);
  static bool IsInitialized() { return storage_ != nullptr; }
  static void SetLanguage(Language lang);
  // The detected language before initialisation.
  static Language GetLanguage();
  // None when no table is loaded.
  static Language loaded_text_lang();
  static const LocalizationText* localization_text() { return text_ ? &*text_ : nullptr; }

  static void SubscribeOnLanguageLoaded(SafeEvent<Language>::Handler handler);
  static void UnsubscribeOnLanguageLoaded(const SafeEvent<Language>::Handler& handler);

  static std::string GetString(std::string_view key, std::string_view defValue);
  static std::string GetString(std::string_view key) {
    return GetString(key, LocalizationText::empty);
  }
  // Keys asked for in this run that the loaded table lacked.
  static const std::set<std::string, std::less<>>& MissingTexts() { return missing_; }

  static std::string FileExtension(TextFormat format);
  static void InitLanguageText(Language lang);

  static void AddSound(Audio::Clip clip, bool multilanguage);
  static Audio::Clip GetSound(std::string_view name);

  static void Reset();

 private:
  static void ResultLoadTextHandler(std::optional<LocalizationText> result, bool successfully,
                                    Language lang);

  static std::unique_ptr<LocalizationStorage> storage_;
  static std::optional<LocalizationText> text_;
  // The language whose table is loading; a late answer for another one is dropped.
  static Language requested_text_lang_;
  static std::set<std::string, std::less<>> missing_;
};

}  // namespace TOLM::Localization
