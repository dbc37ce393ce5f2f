/*
 * Works out a UI rectangle from anchors, pivot and size delta, and keeps the inherited local
 * position in step with it. The anchored position isn't stored: it is the local position minus
 * reference_, the point found at the last sync. Setters therefore change their fields and then
 * sync, which moves the local position and reference_ by the same amount.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

Vector2 Scale(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform* RectTransform::Of(const Component& component) {
  return dynamic_cast<RectTransform*>(&component.GetTransform());
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  SetAnchors(anchor_min_, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchor_min_ && max == anchor_max_) return;
  anchor_min_ = min;
  anchor_max_ = max;
  Sync();
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  Sync();
}

Vector2 RectTransform::AnchoredPosition() const {
  return LocalPosition().XY() - reference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 local = reference_ + position;
  SetLocalPosition({local.x, local.y, LocalPosition().z});
  // Catches up with a parent resized since the last sync; the position just set is kept.
  Sync();
}

void RectTransform::SetSizeDelta(Vector2 size_delta) {
  if (size_delta == size_delta_) return;
  size_delta_ = size_delta;
  Sync();
}

Rect RectTransform::RectWithin(const Rect& parent) const {
  // Anchors from 0 to 1 in a parent 400 wide with a size delta of -20 give a width of 380; a pivot
  // of 0.5 then puts the left edge at -190.
  const Vector2 size = Scale(anchor_max_ - anchor_min_, parent.Size()) + size_delta_;
  const Vector2 min = -Scale(pivot_, size);
  return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::ReferencePoint(const Rect& parent) const {
  const Vector2 span = Scale(anchor_max_ - anchor_min_, parent.Size());
  return parent.Min() + Scale(anchor_min_, parent.Size()) + Scale(span, pivot_);
}

void RectTransform::SyncWith(const Rect& parent) {
  const Vector2 reference = ReferencePoint(parent);
  if (reference == reference_) return;
  const Vector3 local = LocalPosition();
  const Vector2 shift = reference - reference_;
  SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
  reference_ = reference;
}

RectTransform* RectTransform::ParentRect() const {
  return dynamic_cast<RectTransform*>(Parent());
}

// Without a parent rectangle the size is zero, so the anchors add nothing and the size delta is
// the whole size.
Rect RectTransform::ParentRectangle() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->GetRect() : Rect{};
}

Matrix4 RectTransform::ScreenMatrix() {
  Sync();
  RectTransform* parent = ParentRect();
  // The climb stops at a root canvas, even one that sits below another rectangle: its local matrix
  // already leads to the screen.
  const bool root = parts_.canvas && parts_.canvas->IsRootCanvas();
  return parent && !root ? parent->ScreenMatrix() * LocalMatrix() : LocalMatrix();
}

void RectTransform::GetWorldCorners(Vector2 (&corners)[4]) {
  const Matrix4 m = ScreenMatrix();
  const Rect r = GetRect();
  const Vector2 local[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(Vector3(local[i])).XY();
}

}  // namespace Engine
