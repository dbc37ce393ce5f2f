#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "foundation/SafeEvent.h"

namespace TOLM::Localization {

// A label that shows the current language's text of its key, and follows every language change.
class LanguageTextKey : public Engine::Component {
 public:
  std::string text_key;
  // Taken from the label's first text when empty.
  std::string defaultValue;
  // Its own label when not set.
  Engine::Ref<Engine::Text> label;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh(Language any_lang);

 private:
  SafeEvent<Language>::Handler RefreshHandler() {
    return SafeEvent<Language>::Handler::Bind(this, &LanguageTextKey::Refresh);
  }
};

}  // namespace TOLM::Localization
