#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// A vertical bar whose handle shows which part of a longer content is in view: value 0 puts the
// handle at the bottom, 1 at the top; size is the handle's share of the track. Dragging moves
// the value.
class Scrollbar : public Selectable, public IDragHandler {
 public:
  Ref<RectTransform> handle_rect;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Size() const { return size_; }
  void SetSize(float size);

  void Start() override { PlaceHandle(); }
  void OnDrag(const PointerEventData& pointer) override;

 private:
  void PlaceHandle();

  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace Engine
