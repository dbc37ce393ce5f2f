/*
 * Flips the current pause state on a click, whoever started the pause.
 */
#include "ui/PauseToggleButton.h"

#include "ui/PauseManager.h"

namespace TOLM {

void PauseToggleButton::OnButtonClick() {
  PauseManager::TogglePause();
}

}  // namespace TOLM
