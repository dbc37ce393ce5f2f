#pragma once
#include <span>

#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace TOLM {

// Helpers for UI rectangles.
class RectUtils {
 public:
  // Moves the pivot to the centre and shifts the anchored position by the pivot change × size
  // delta × local scale, so that the element stays where it was.
  static void CenterPivot(Engine::RectTransform& rectangle);
  // The component-wise product; (1, 1) for none.
  static Engine::Vector2 MultiplyV2(std::span<const Engine::Vector2> vectors);
};

}  // namespace TOLM
