/*
 * Sizes and positions the active child rectangles of a row or a column. Arrange treats the
 * horizontal axis and then the vertical one; ArrangeAxis picks a size and a position for each
 * child, and Place writes them as anchors, size delta and anchored position. PreferredSize
 * measures the same children through the same BaseSize, and Preferred asks a nested group for its
 * own PreferredSize, so measuring recurses down the tree.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Calls each(child) for every active child element of `self`.
template <class Each>
void ForEachChild(const RectTransform& self, Each&& each) {
  // Children that are inactive or have no RectTransform take up neither a slot nor spacing.
  for (int i = 0; i < self.ChildCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(self.GetChild(i));
        child && child->Owner().ActiveSelf())
      each(*child);
}

// A layout group goes before the graphic, so a panel with both an image and a group is measured by
// its children. An element with none of these counts as 0.
float Preferred(RectTransform& element, int axis) {
  const ElementParts& parts = element.Parts();
  if (parts.layout) return parts.layout->PreferredSize(axis);
  if (auto* text = dynamic_cast<Text*>(parts.graphic))
    return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
  if (auto* image = dynamic_cast<Image*>(parts.graphic))
    return AxisOf(image->PreferredSize(), axis);
  return 0;
}

}  // namespace

void LayoutGroup::OnEnable() {
  if (RectTransform* rect = RectTransform::Of(*this))
    ElementParts::Assign<LayoutGroup>(rect->Parts().layout, this, true);
}

void LayoutGroup::OnDisable() {
  if (RectTransform* rect = RectTransform::Of(*this))
    ElementParts::Assign<LayoutGroup>(rect->Parts().layout, this, false);
}

float LayoutGroup::PaddingAlong(int axis) const {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// An uncontrolled child counts with its present size, so its preferred size has no effect.
float LayoutGroup::BaseSize(RectTransform& child, int axis) const {
  const bool control = axis == 0 ? child_control_width : child_control_height;
  return control ? Preferred(child, axis) : AxisOf(child.Size(), axis);
}

float LayoutGroup::PreferredSize(int axis) const {
  const RectTransform* self = RectTransform::Of(*this);
  if (!self) return 0;
  // True on the stacking axis: vertical for a column, horizontal for a row.
  const bool along = (axis == 1) == vertical_;
  float total = 0;
  int count = 0;
  ForEachChild(*self, [&](RectTransform& child) {
    const float size = BaseSize(child, axis);
    // Children of 30 and 50 with a spacing of 10 need 90 along the stack but 50 across it, plus
    // padding.
    total = along ? total + size : std::max(total, size);
    ++count;
  });
  if (along && count > 1) total += spacing * static_cast<float>(count - 1);
  return total + PaddingAlong(axis);
}

void LayoutGroup::Arrange() {
  if (RectTransform* self = RectTransform::Of(*this)) {
    // Widths are written first, so the vertical pass measures children that already have their new
    // widths.
    ArrangeAxis(*self, 0);
    ArrangeAxis(*self, 1);
  }
}

void LayoutGroup::ArrangeAxis(RectTransform& self, int axis) {
  const float inner = AxisOf(self.Size(), axis) - PaddingAlong(axis);
  const bool control = axis == 0 ? child_control_width : child_control_height;
  const bool expand = axis == 0 ? child_force_expand_width : child_force_expand_height;
  const float align =
      axis == 0 ? HorizontalFactor(child_alignment) : VerticalFactor(child_alignment);
  // Across the stack the children don't share room: each is aligned by itself. With 100 inside, a
  // size of 40 and an align of 0.5, it starts at 30.
  if ((axis == 1) != vertical_) {
    ForEachChild(self, [&](RectTransform& child) {
      const float size = control && expand ? inner : BaseSize(child, axis);
      Place(child, axis, (inner - size) * align, size);
    });
    return;
  }
  int count = 0;
  float sum = 0;
  ForEachChild(self, [&](RectTransform& child) {
    sum += BaseSize(child, axis);
    ++count;
  });
  // Also keeps the share below from dividing by zero.
  if (count == 0) return;
  const float free = inner - spacing * static_cast<float>(count - 1) - sum;
  // With 200 inside, a spacing of 10 and children of 40 and 50, 100 is free and each gets 50:
  // slots of 90 and 100, starting at 0 and 100. When the children overflow, free is negative and
  // nobody is shrunk.
  const float share = expand && free > 0 ? free / static_cast<float>(count) : 0;
  // Expanded slots use up the free room and start at the edge; otherwise the whole run is aligned
  // as a block.
  float position = expand ? 0 : free * align;
  ForEachChild(self, [&](RectTransform& child) {
    const float base = BaseSize(child, axis);
    const float slot = base + share;
    const float size = control ? slot : base;
    // A controlled child fills its slot. An uncontrolled one keeps its size and is aligned in the
    // extra share.
    Place(child, axis, position + (slot - size) * align, size);
    position += slot + spacing;
  });
}

// `position` runs from the left (horizontal) or the top (vertical) edge inside the padding.
void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) const {
  // Both anchors go to the left or top edge, so the size delta is the size itself. With a padding
  // of 10, position 0, size 40 and pivot 0.5, the anchored position is 30 horizontally and -30
  // vertically, as y points up. The other axis is written back unchanged.
  Vector2 anchor_min = child.AnchorMin(), anchor_max = child.AnchorMax();
  Vector2 size_delta = child.SizeDelta(), anchored = child.AnchoredPosition();
  const float pivot = AxisOf(child.Pivot(), axis);
  AxisRef(anchor_min, axis) = AxisRef(anchor_max, axis) = axis == 0 ? 0.0f : 1.0f;
  AxisRef(size_delta, axis) = size;
  AxisRef(anchored, axis) = axis == 0 ? padding.left + position + size * pivot
                                      : -(padding.top + position + size * (1 - pivot));
  child.SetAnchors(anchor_min, anchor_max);
  child.SetSizeDelta(size_delta);
  child.SetAnchoredPosition(anchored);
}

}  // namespace Engine
