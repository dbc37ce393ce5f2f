/*
 * Hands its configured value to PauseManager; repeating the current state changes nothing.
 */
#include "ui/PauseButton.h"

#include "ui/PauseManager.h"

namespace TOLM {

void PauseButton::OnButtonClick() {
  PauseManager::SetPause(pause);
}

}  // namespace TOLM
