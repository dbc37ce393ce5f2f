#pragma once
#include "foundation/Language.h"
#include "foundation/SafeEvent.h"
#include "ui/ToggleButton.h"

namespace TOLM::Localization {

// Picks its language when turned on, and stays on while its language is the current one.
class LangToggle : public ToggleButton {
 public:
  Language lang = Language::None;
  bool initialized = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void OnValueChanged(bool on) override;

 private:
  void Follow(Language current);
  SafeEvent<Language>::Handler FollowHandler() {
    return SafeEvent<Language>::Handler::Bind(this, &LangToggle::Follow);
  }
};

}  // namespace TOLM::Localization
