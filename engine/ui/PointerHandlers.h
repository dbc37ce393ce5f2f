#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

// The pointer events an element can hear. The event system calls the first handler of the kind
// found on the hit element or its parents.

// Hears the pointer go down on the element.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

// Hears the release of a pointer that went down on the element, wherever it is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

// Hears a click: a press and a release on the same element with no drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

// Hears the pointer move past the drag threshold after pressing the element.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& pointer) = 0;
};

// Hears every move of a drag. A drag belongs to the first handler found on the pressed element
// or its parents.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& pointer) = 0;
};

// Hears the release that ends a drag.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
