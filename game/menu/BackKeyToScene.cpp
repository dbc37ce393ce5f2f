/*
 * Listens for the back key while enabled and switches scene on it.
 */
#include "game/menu/BackKeyToScene.h"

#include "scenes/SceneLoader.h"
#include "ui/DialoguePanel.h"
#include "ui/KeyListener.h"

void BackKeyToScene::OnEnable() {
  TOLM::KeyListener::AddKey(Engine::KeyCode::Back, Handler());
}

void BackKeyToScene::OnDisable() {
  TOLM::KeyListener::OnKeyPressed(Handler(), false);
}

void BackKeyToScene::KeyPressed(Engine::KeyCode key) {
  // The tests run in this order: only a granted press reaches the panels, and the scene changes
  // only when no panel used it.
  if (key != Engine::KeyCode::Back || !TOLM::KeyListener::TakePress(key) ||
      TOLM::DialoguePanel::BackToTopmost())
    return;
  TOLM::SceneLoader::SwitchToScene(target);
}
