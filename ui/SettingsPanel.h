#pragma once
#include "ui/DialoguePanel.h"

namespace TOLM {

// The settings pop-up; its switches live in its layout.
class SettingsPanel : public DialoguePanel {
 public:
  SafeEvent<bool>& OnSettingsShown() { return OnVisibleChanged; }
  void OpenSettingsPannel() { TogglePannel(); }
};

}  // namespace TOLM
