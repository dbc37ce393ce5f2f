#pragma once
#include <string>

#include "scenes/Scenes.h"
#include "ui/ButtonClickHandler.h"

namespace TOLM {

// Switches to its scene when its button is clicked: to `safeTarget` when set, else to `target`.
class GoToSceneButton : public ButtonClickHandler {
 public:
  Scenes target = Scenes::None;
  std::string safeTarget;

 protected:
  void OnButtonClick() override;
};

}  // namespace TOLM
