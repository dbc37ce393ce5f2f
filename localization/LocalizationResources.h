#pragma once
#include "localization/LocalizationStorage.h"

namespace TOLM::Localization {

// A language's clips come from the built-in folder "Sounds/MultiLanguage/<name>/"; a clip the
// language lacks is the main language's, so a language without voice lines still speaks.
class LocalizationResources : public LocalizationStorage {
 public:
  void InitLanguage() override;
  void InitLanguage(Language required_lang, bool save = true) override;

 private:
  void InitLanguageSounds(Language lang, bool save);
};

}  // namespace TOLM::Localization
