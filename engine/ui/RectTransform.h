#pragma once
#include "engine/core/Matrix4.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ElementParts.h"
#include "engine/ui/Rect.h"

namespace Engine {

// A UI rectangle. Anchors are fractions of the parent rectangle, the pivot a fraction of its own;
// sizes are in the canvas's reference units. The inherited local position stays the pivot's
// place in the parent, so moves and tweens of the transform move the element, and the anchored
// position is the pivot's offset from the point the anchors and pivot give.
//
// When the parent changes (a new parent, a new size), the anchored position is kept: Sync()
// shifts the local position, and the canvas's layout pass syncs every element each frame.
// Reparenting therefore always keeps local placement, whatever SetParent was asked.
class RectTransform : public Transform {
 public:
  // The element's rectangle when `component` sits on a UI object, else none.
  static RectTransform* Of(const Component& component);

  Vector2 AnchorMin() const { return anchor_min_; }
  Vector2 AnchorMax() const { return anchor_max_; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vector2 size_delta);

  Vector2 Size() const { return GetRect().Size(); }
  // The rectangle in local units, relative to the pivot.
  Rect GetRect() const { return RectWithin(ParentRectangle()); }
  // The rectangle this element would have inside a parent rectangle.
  Rect RectWithin(const Rect& parent) const;

  // Local units to screen pixels, through the root canvas.
  Matrix4 ScreenMatrix();
  // Screen pixels: bottom-left, bottom-right, top-right, top-left.
  void GetWorldCorners(Vector2 (&corners)[4]);

  // Places the local position from the current parent rectangle, keeping the anchored position.
  void Sync() { SyncWith(ParentRectangle()); }
  void SyncWith(const Rect& parent);

  // The parent when it is a UI rectangle.
  RectTransform* ParentRect() const;
  ElementParts& Parts() { return parts_; }
  const ElementParts& Parts() const { return parts_; }

 private:
  Rect ParentRectangle() const;
  Vector2 ReferencePoint(const Rect& parent) const;

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100, 100};
  // Where the pivot sits with a zero anchored position, as of the last sync.
  Vector2 reference_;
  ElementParts parts_;
};

}  // namespace Engine
