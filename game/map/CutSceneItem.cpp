/*
 * Opens a map item by total stars and, while it is locked, shows its blocker with a have/need
 * label such as 3/10.
 */
#include "game/map/CutSceneItem.h"

#include <string>

#include "engine/render/TextLabel.h"
#include "game/progress/AppData.h"

void CutSceneItem::Start() {
  // MapItem::Start is not called, so no stars are collected and the strip's blocker stays
  // untouched.
  if (ItemOpened() || !sceneBlocker) return;
  sceneBlocker->SetActive(true);
  const Engine::Transform& blocker = sceneBlocker->GetTransform();
  if (blocker.ChildCount() == 0) return;
  if (auto* text = blocker.GetChild(0)->Owner().GetComponent<Engine::TextLabel>())
    text->text = std::to_string(AppData::GetInstance().GetTotalStarsCount()) + "/" +
                 std::to_string(countOfStarsToOpen);
}

bool CutSceneItem::ItemOpened() const {
  return AppData::GetInstance().GetTotalStarsCount() >= countOfStarsToOpen;
}
