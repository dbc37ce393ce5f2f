#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

// Hears the release that ends a drag.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
