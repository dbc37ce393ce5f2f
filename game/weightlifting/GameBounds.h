#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The two objects whose world x are the left and right ends of the balancing walk.
struct GameBounds {
  Engine::Ref<Engine::SceneObject> left;
  Engine::Ref<Engine::SceneObject> right;

  float GetLeftBound() const;
  float GetRightBound() const;
};
