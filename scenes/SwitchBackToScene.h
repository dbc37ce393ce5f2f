#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/input/KeyCode.h"
#include "scenes/Scenes.h"

namespace TOLM {

// Switches back on the back key while enabled: to `sceneName` when set, else to `target_scene`.
class SwitchBackToScene : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  std::string sceneName;
  Scenes target_scene = Scenes::None;

 private:
  Engine::Delegate<void(Engine::KeyCode)> KeyHandler();
  void OnKeyPressed(Engine::KeyCode key);
};

}  // namespace TOLM
