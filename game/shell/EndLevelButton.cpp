#include "game/shell/EndLevelButton.h"

#include "engine/tween/TransformTweens.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/LevelPause.h"
#include "scenes/SceneLoader.h"

void EndLevelButton::OnEnable() {
  GetTransform().SetLocalScale({0, 0, 0});
  EndGamePanel::onLevelEnd += ShowHandler();
}

void EndLevelButton::OnDisable() {
  EndGamePanel::onLevelEnd -= ShowHandler();
}

void EndLevelButton::Show() {
  Engine::TransformTweens::Scale(GetTransform(), {1, 1, 1}, SHOW_DURATION)
      .SetEase(Engine::Ease::Linear);
}

// A paused level ignores it: the pause menu's own way to the map ends the pause first.
void EndLevelButton::Click(const Engine::PointerEventData& /*pointer*/) {
  if (LevelPause::Paused()) return;
  TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene);
}
