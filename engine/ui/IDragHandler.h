#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

// Hears every move of a drag. A drag belongs to the first handler found on the pressed element
// or its parents.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
