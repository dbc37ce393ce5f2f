#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "foundation/SafeEvent.h"
#include "ui/WarningPanel.h"

namespace TOLM {

// The back key's quit question, a warning panel below the fade: a first press asks, a second
// closes the question again, and accepting ends the application (which saves the prefs on the
// way out). An open panel takes the back key first.
class QuitMenu : public Engine::Component {
 public:
  // What the report calls the question.
  static constexpr const char* kPanelName = "QuitPanel";

  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  Engine::Ref<WarningPanel> panel;

  void ShowQuitDialogue();
  void ShowQuitDialogue(Engine::KeyCode key);
  void HideDialogue();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool QuestionShown() const { return panel && !panel->IsDisposed(); }
  SafeEvent<Engine::KeyCode>::Handler KeyHandler() {
    return SafeEvent<Engine::KeyCode>::Handler::Bind(
        this, static_cast<void (QuitMenu::*)(Engine::KeyCode)>(&QuitMenu::ShowQuitDialogue));
  }
};

}  // namespace TOLM
