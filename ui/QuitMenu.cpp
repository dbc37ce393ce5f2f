#include "ui/QuitMenu.h"

#include "engine/platform/Application.h"
#include "foundation/TextLookup.h"
#include "ui/KeyListener.h"

namespace TOLM {

void QuitMenu::OnEnable() {
  KeyListener::AddKey(Engine::KeyCode::Back, KeyHandler());
}

// The question lives on the service canvas: it must not outlive its scene.
void QuitMenu::OnDisable() {
  KeyListener::OnKeyPressed(KeyHandler(), false);
  HideDialogue();
}

void QuitMenu::ShowQuitDialogue(Engine::KeyCode key) {
  if (key != Engine::KeyCode::Back || !KeyListener::TakePress(key)) return;
  // The question is a panel too: when it is the topmost open one, this closes it.
  if (!DialoguePanel::BackToTopmost()) ShowQuitDialogue();
}

// The text is the default until the text tables answer `localizationKey`. Accepting leaves the
// question on screen while the application winds down.
void QuitMenu::ShowQuitDialogue() {
  if (QuestionShown()) {
    HideDialogue();
    return;
  }
  WarningPanel& question =
      WarningPanel::Show(TextLookup::GetString(localizationKey, defaultMessage), false, true)
          .OnAccept([] { Engine::Application::Quit(); }, false)
          .OnCancel(nullptr)
          .OnFadeClick(nullptr, true);
  if (!question.IsEmpty()) question.Owner().SetName(kPanelName);
  panel = &question;
}

void QuitMenu::HideDialogue() {
  if (QuestionShown()) panel->HideMessage();
  panel = nullptr;
}

}  // namespace TOLM
