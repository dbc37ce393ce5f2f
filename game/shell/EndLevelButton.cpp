#include "game/shell/EndLevelButton.h"

#include "engine/tween/TransformTweens.h"
#include "game/shell/EndGamePanel.h"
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

void EndLevelButton::Click(const Engine::PointerEventData& /*pointer*/) {
  TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene);
}
