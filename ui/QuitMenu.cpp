#include "ui/QuitMenu.h"

#include "engine/platform/Application.h"
#include "foundation/TextLookup.h"
#include "ui/KeyListener.h"

namespace TOLM {

void QuitMenu::Awake() {
  if (accept) accept->onClick.Add(AcceptHandler());
  if (cancel) cancel->onClick.Add(CancelHandler());
}

void QuitMenu::OnDestroy() {
  if (accept) accept->onClick.Remove(AcceptHandler());
  if (cancel) cancel->onClick.Remove(CancelHandler());
}

void QuitMenu::OnEnable() {
  KeyListener::AddKey(Engine::KeyCode::Back, KeyHandler());
}

void QuitMenu::OnDisable() {
  KeyListener::OnKeyPressed(KeyHandler(), false);
}

void QuitMenu::ShowQuitDialogue(Engine::KeyCode key) {
  if (key != Engine::KeyCode::Back) return;
  // The question is a panel too: when it is the topmost open one, this closes it.
  if (!DialoguePanel::BackToTopmost()) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  if (!panel) return;
  if (panel->isVisible()) {
    HideDialogue();
    return;
  }
  if (message) message->SetText(TextLookup::GetString(localizationKey, defaultMessage));
  panel->ShowPannel(true, true);
}

void QuitMenu::HideDialogue() {
  if (panel && panel->isVisible()) panel->ShowPannel(false, true);
}

// The question stays on screen while the application winds down.
void QuitMenu::Accept() {
  Engine::Application::Quit();
}

}  // namespace TOLM
