#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

// Hears a click: a press and a release on the same element with no drag in between. The
// event system calls the first handler found on the hit element or its parents.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
