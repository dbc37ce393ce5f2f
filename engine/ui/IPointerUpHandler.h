#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

// Hears the release of a pointer that went down on the element, wherever it is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
