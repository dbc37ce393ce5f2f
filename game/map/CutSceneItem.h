#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/map/MapItem.h"

// A story scene on the map: it opens by the stars earned over all games, not by kilocalories,
// and shows no stars of its own.
class CutSceneItem : public MapItem {
 public:
  int countOfStarsToOpen = 0;
  Engine::Ref<Engine::SceneObject> sceneBlocker;  // its first child carries the label

  void Start() override;
  bool ItemOpened() const override;
};
