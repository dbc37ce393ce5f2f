#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

// Finds the graphics of its canvas under a screen point. The last one drawn (the topmost) wins;
// graphics that are not raycast targets, inactive objects, groups that do not block raycasts
// and the parts a mask clips away are passed over. Allocates nothing.
class GraphicRaycaster : public Component {
 public:
  // True, with the hit in `out`, when a graphic of this canvas is under `screen`.
  bool Raycast(Vector2 screen, RaycastResult& out) const;
};

}  // namespace Engine
