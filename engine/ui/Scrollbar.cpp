/*
 * Keeps a value and a size, both clamped to 0..1, and turns them into the handle's vertical
 * anchors. Drags go through SetValue(), so listeners hear them only when the clamped value
 * changes.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

void Scrollbar::SetValue(float value) {
  const float old = value_;
  SetValueWithoutNotify(value);
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  PlaceHandle();
}

void Scrollbar::SetSize(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  PlaceHandle();
}

void Scrollbar::OnDrag(const PointerEventData& pointer) {
  RectTransform* track = RectTransform::Of(*this);
  if (!track || !IsInteractable()) return;
  const Matrix4 m = track->ScreenMatrix();
  const float pixels_per_unit = std::hypot(m.m[1][0], m.m[1][1]);
  // The handle travels only over the track it does not cover: 200 units with size 0.25 at 2 pixels
  // per unit leave 300 pixels, so a 30 pixel drag adds 0.1.
  const float travel = track->Size().y * (1 - size_) * pixels_per_unit;
  if (travel > 0) SetValue(value_ + pointer.delta.y / travel);
}

void Scrollbar::PlaceHandle() {
  RectTransform* handle = handle_rect.Get();
  if (!handle) return;
  const float bottom = value_ * (1 - size_);
  handle->SetAnchors({0, bottom}, {1, bottom + size_});
}

}  // namespace Engine
