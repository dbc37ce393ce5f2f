#pragma once
#include "engine/core/Component.h"

namespace Engine {

// Clips its element and everything below it to the element's rectangle (its screen bounds when
// rotated): draw commands carry the clip rectangle, and the pointer cannot hit clipped parts.
class RectMask2D : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
