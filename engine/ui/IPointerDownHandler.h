#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

// Hears the pointer go down on the element (the first handler found on the hit element or
// its parents).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
