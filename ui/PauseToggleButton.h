#pragma once
#include "ui/ButtonClickHandler.h"

namespace TOLM {

// Toggles the player's pause.
class PauseToggleButton : public ButtonClickHandler {
 protected:
  void OnButtonClick() override;
};

}  // namespace TOLM
