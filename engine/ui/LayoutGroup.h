#pragma once
#include "engine/core/Component.h"
#include "engine/render/TextAnchor.h"

namespace Engine {

class RectTransform;

// Inner margins of a layout group, in reference units.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active child elements in a row (horizontal) or a column (vertical), from the top
// left, with spacing between them. Controlled sizes come from the children's preferred sizes
// (texts, sprites, nested groups); forced expansion shares the room left over equally (and
// fills the cross axis). Uncontrolled children keep their sizes and are aligned in their slots.
class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  TextAnchor child_alignment = TextAnchor::UpperLeft;
  bool child_control_width = false;
  bool child_control_height = false;
  bool child_force_expand_width = true;
  bool child_force_expand_height = true;

  // Run by the layout pass each frame.
  void Arrange();
  // Padding plus the children along `axis` (0 horizontal, 1 vertical).
  float PreferredSize(int axis) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void ArrangeAxis(RectTransform& self, int axis);
  float BaseSize(RectTransform& child, int axis) const;
  void Place(RectTransform& child, int axis, float position, float size) const;
  float PaddingAlong(int axis) const;

  bool vertical_;
};

}  // namespace Engine
