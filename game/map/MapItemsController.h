#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/progress/AppData.h"
#include "game/progress/GameScenes.h"

class MapItem;

// The strip of map items: its slots in level order, where each item sits, and the blockers of
// locked levels.
class MapItemsController : public Engine::Component {
 public:
  Engine::Ref<Engine::SceneObject> contentHolder;  // parent of the slots, in level order
  // Blocker per level; child 1 of each carries the kilocalorie label.
  std::array<Engine::Ref<Engine::SceneObject>, AppData::COUNT_OF_MINIGAMES> blockingScenes;
  bool scaleOnScreenWidth = false;  // shrink the strip on screens wider than 900 pixels

  static int COUNT_OF_MAP_ITEMS;

  // The controller of the map on screen; none outside the map.
  static MapItemsController* GetInstance() { return instance; }

  // The item on slot `index`'s first child.
  MapItem* GetMapItem(int index) const;
  // World x of the slot's first child, as it was when the strip was set up.
  float GetMapItemPosition(int index) const;
  int GetMapItemsCount() const { return static_cast<int>(mapItems.size()); }
  const std::vector<float>& GetItemsPosition() const { return mapItemsPositions; }
  void BlockScene(GameScenes scene, int valueToOpen, bool hideText);
  // Erases the whole prefs store (every key of every subsystem); a developer's reset.
  static void DeleteAll();

  // Set up when created: the fields above must be filled before the object is activated.
  void Awake() override;
  void OnDestroy() override;

 private:
  void ScaleToScreen();

  static MapItemsController* instance;
  std::vector<Engine::Ref<Engine::SceneObject>> mapItems;
  std::vector<float> mapItemsPositions;
};
