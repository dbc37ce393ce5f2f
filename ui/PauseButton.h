#pragma once
#include "ui/ButtonClickHandler.h"

namespace TOLM {

// Sets the player's pause to `pause`.
class PauseButton : public ButtonClickHandler {
 public:
  bool pause = false;

 protected:
  void OnButtonClick() override;
};

}  // namespace TOLM
