#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shell/LevelComponent.h"

// The marks on the belt's surface, carried backwards at the belt's pull and brought round to the
// front when they reach the rear roller, so the belt is seen to move.
class TreadmillBelt : public LevelComponent {
 public:
  std::vector<Engine::Ref<Engine::SceneObject>> marks;
  // Local x of the rear and front rollers.
  float rear = -4;
  float front = 4;

  void LevelUpdate() override;
};
