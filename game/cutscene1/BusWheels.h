#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The two wheels of a bus (its children 0 and 1), turned a little every frame it drives.
struct BusWheels {
  static constexpr float TURN_PER_FRAME = 3;

  Engine::Ref<Engine::Transform> leftWheel;
  Engine::Ref<Engine::Transform> rightWheel;

  void Take(Engine::Transform& bus);
  void Turn() const;
};
