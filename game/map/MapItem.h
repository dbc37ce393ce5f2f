#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/progress/GameScenes.h"
#include "scenes/Scenes.h"

// One level on the map: shows the stars earned in it and, while it is locked, its blocker; a
// tap on an open item starts the level.
class MapItem : public Engine::Component {
 public:
  GameScenes sceneType = GameScenes::FIRST_CUT_SCENE;  // equals the item's index in the strip
  TOLM::Scenes sceneGoTo = TOLM::Scenes::None;
  bool hideText = false;  // a blocked item hides its kilocalorie label too

  // The first-frame set-up: stars, and the blocker of a locked item.
  void Start() override;
  // Switches to the level's scene when the item is open. True when the scene loader took the
  // switch: only then is the level stored as the one being played and the music started.
  virtual bool OnClick();
  virtual bool ItemOpened() const;
  // One of the map's music loops, drawn at random, as music at full volume, looping.
  void PlayMusic();

  // The star pictures: the children of the item's first child.
  const std::vector<Engine::Ref<Engine::SceneObject>>& Stars() const { return stars; }

 protected:
  std::vector<Engine::Ref<Engine::SceneObject>> stars;

 private:
  void CollectStars();
};
