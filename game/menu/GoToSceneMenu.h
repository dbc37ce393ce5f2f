#pragma once
#include "scenes/GoToSceneButton.h"

// A main-menu age button: stores the age mode and opens its scene.
class GoToSceneMenu : public TOLM::GoToSceneButton {
 public:
  bool isFivePlus = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Delegate<void()> AgeHandler();
  void StoreAgeMode();
};
