#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/DialoguePanel.h"

namespace TOLM {

// The back key's quit question: a first press asks, a second closes the question again, and
// accepting ends the application (which saves the prefs on the way out). An open panel takes
// the back key first.
class QuitMenu : public Engine::Component {
 public:
  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  Engine::Ref<DialoguePanel> panel;
  Engine::Ref<Engine::Text> message;
  Engine::Ref<Engine::Button> accept;
  Engine::Ref<Engine::Button> cancel;

  void ShowQuitDialogue();
  void ShowQuitDialogue(Engine::KeyCode key);
  void HideDialogue();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Accept();
  Engine::Delegate<void()> AcceptHandler() {
    return Engine::Delegate<void()>::Bind(this, &QuitMenu::Accept);
  }
  Engine::Delegate<void()> CancelHandler() {
    return Engine::Delegate<void()>::Bind(this, &QuitMenu::HideDialogue);
  }
  SafeEvent<Engine::KeyCode>::Handler KeyHandler() {
    return SafeEvent<Engine::KeyCode>::Handler::Bind(
        this, static_cast<void (QuitMenu::*)(Engine::KeyCode)>(&QuitMenu::ShowQuitDialogue));
  }
};

}  // namespace TOLM
