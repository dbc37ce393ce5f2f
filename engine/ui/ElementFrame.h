#pragma once
#include "engine/core/Matrix4.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RectTransform;

// What an element inherits from the elements above it while a canvas is walked: its placement
// on screen, the opacity of its groups, whether the pointer can reach it and its clip rectangle.
struct ElementFrame {
  Matrix4 to_screen;
  Rect rect;  // the element's own rectangle, in its local units
  float alpha = 1;
  bool blocks_raycasts = true;
  ClipRect clip;

  // The frame of `element`, a child of the element this frame belongs to.
  ElementFrame Enter(const RectTransform& element) const;

  Vector2 ToScreen(Vector2 local) const { return to_screen.MultiplyPoint(Vector3(local)).XY(); }
  // Corners of a local rectangle on screen: bottom-left, bottom-right, top-right, top-left.
  void Corners(const Rect& local, Vector2 (&out)[4]) const;
  // Screen pixels per local unit, vertically (text sizes follow it).
  float PixelScale() const;
  bool ClipContains(Vector2 screen) const;
};

}  // namespace Engine
