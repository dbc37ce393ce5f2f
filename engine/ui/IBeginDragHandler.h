#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

// Hears the pointer move past the drag threshold after pressing the element.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
