#pragma once
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "foundation/SafeEvent.h"
#include "scenes/Scenes.h"

// The back key leaves for `target` (the map goes back to the main menu), unless an open panel
// takes the key first.
class BackKeyToScene : public Engine::Component {
 public:
  TOLM::Scenes target = TOLM::Scenes::MainMenu;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void KeyPressed(Engine::KeyCode key);
  TOLM::SafeEvent<Engine::KeyCode>::Handler Handler() {
    return TOLM::SafeEvent<Engine::KeyCode>::Handler::Bind(this, &BackKeyToScene::KeyPressed);
  }
};
