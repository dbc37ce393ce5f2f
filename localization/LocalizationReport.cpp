/*
 * Writes the localization state of the run into a JSON report: the current language, where that
 * choice came from, the loaded table and the keys that were missing. It reads this from the other
 * localization classes and changes nothing in them.
 */
#include "localization/LocalizationReport.h"

#include <nlohmann/json.hpp>

#include "engine/format/EnumNames.h"
#include "localization/InitLocalization.h"
#include "localization/Languages.h"
#include "localization/LocalizationManager.h"

namespace TOLM::Localization {
namespace {

constexpr const char* SourceName(LanguageSource source) {
  switch (source) {
    case LanguageSource::stored:
      return "stored";
    case LanguageSource::option:
      return "option";
    // Any source other than stored and option is reported as device.
    default:
      return "device";
  }
}

}  // namespace

void AddLocalizationReport(nlohmann::json& report) {
  report["language"] = Languages::GetLanguageName();
  report["language_source"] = SourceName(InitLocalization::Source());
  // Stays null while no table is loaded, so "text_table" is present either way.
  nlohmann::json table = nullptr;
  if (const LocalizationText* text = LocalizationManager::localization_text())
    table = {{"source", Engine::EnumNames<TextSource>::ToString(text->source)},
             {"keys", text->data().size()}};
  report["text_table"] = table;
  nlohmann::json missing = nlohmann::json::array();
  for (const std::string& key : LocalizationManager::MissingTexts()) missing.push_back(key);
  report["missing_texts"] = missing;
}

}  // namespace TOLM::Localization
