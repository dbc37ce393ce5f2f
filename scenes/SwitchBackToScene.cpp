/*
 * Turns the back key into a scene switch between OnEnable and OnDisable.
 */
#include "scenes/SwitchBackToScene.h"

#include "scenes/SceneLoader.h"
#include "ui/KeyListener.h"

namespace TOLM {

// OnDisable passes a newly bound delegate, so removal relies on two bindings of the same object
// and method comparing equal.
Engine::Delegate<void(Engine::KeyCode)> SwitchBackToScene::KeyHandler() {
  return Engine::Delegate<void(Engine::KeyCode)>::Bind(this, &SwitchBackToScene::OnKeyPressed);
}

void SwitchBackToScene::OnEnable() {
  KeyListener::OnKeyPressed(KeyHandler());
}

void SwitchBackToScene::OnDisable() {
  KeyListener::OnKeyPressed(KeyHandler(), false);
}

void SwitchBackToScene::OnKeyPressed(Engine::KeyCode key) {
  if (key != Engine::KeyCode::Back) return;
  SceneLoader::SwitchToScene(sceneName.empty() ? SceneName(target_scene) : sceneName);
}

}  // namespace TOLM
