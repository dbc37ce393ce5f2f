#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {
class RectTransform;
}

// Where things are on the screen, in pointer pixels (origin at the bottom left).
class ScreenPoint {
 public:
  // The centre of a UI element's rectangle.
  static Engine::Vector2 OfElement(Engine::RectTransform& element);
  // A world point seen through the main camera; the screen centre without a camera.
  static Engine::Vector2 OfWorld(Engine::Vector3 world);
};
