#include "localization/LanguageText.h"

#include "localization/LocalizationText.h"

namespace TOLM::Localization {

void LanguageText::OnEnable() {
  // The only alias there is; its name is its key.
  text_key = "play_btn";
  defaultValue = LocalizationText::empty;
  LanguageTextKey::OnEnable();
}

}  // namespace TOLM::Localization
