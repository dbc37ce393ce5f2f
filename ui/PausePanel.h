#pragma once
#include "engine/input/KeyCode.h"
#include "ui/DialoguePanel.h"

namespace TOLM {

// The pause menu: open exactly while the player's pause is on. The back key toggles the pause
// (or closes a panel opened over this one), a blocker tap ends it, and disabling the panel
// never leaves the game paused. A pause caused by an advertisement does not open it.
class PausePanel : public DialoguePanel {
 public:
  bool show_on_esc = true;
  // When false, sending the application to the background starts the player's pause.
  bool ignore_application_pause = true;

  void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnBlockerClick() override;
  void OnBackKey() override;

 private:
  void PauseChanged(bool paused);
  void KeyPressed(Engine::KeyCode key);
  void ApplicationPaused(bool paused);
  SafeEvent<bool>::Handler PauseHandler() {
    return SafeEvent<bool>::Handler::Bind(this, &PausePanel::PauseChanged);
  }
  SafeEvent<Engine::KeyCode>::Handler KeyHandler() {
    return SafeEvent<Engine::KeyCode>::Handler::Bind(this, &PausePanel::KeyPressed);
  }
  SafeEvent<bool>::Handler BackgroundHandler() {
    return SafeEvent<bool>::Handler::Bind(this, &PausePanel::ApplicationPaused);
  }
};

}  // namespace TOLM
