#pragma once
#include "game/shell/LevelComponent.h"

// A piece of the scenery behind the road bus; it slides left while the bus drives.
class MoveBackground : public LevelComponent {
 public:
  static constexpr float SPEED = 2;

 protected:
  void LevelUpdate() override;
};
