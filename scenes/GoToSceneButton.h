#pragma once
#include <string>

#include "scenes/Scenes.h"
#include "ui/ButtonClickHandler.h"

namespace TOLM {

// Switches to its scene when its button is clicked: to `safeTarget` when set, else to `target`;
// with `resetGameMode`, screen names stop carrying the game mode first.
class GoToSceneButton : public ButtonClickHandler {
 public:
  Scenes target = Scenes::None;
  std::string safeTarget;
  bool resetGameMode = false;

 protected:
  void OnButtonClick() override;
};

}  // namespace TOLM
