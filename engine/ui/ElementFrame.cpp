/*
 * Derives a child element's frame from its parent's during the canvas walk, top down. Enter copies
 * the parent frame, then replaces the placement and rectangle, and lets a group change the opacity
 * and pointer blocking and a mask narrow the clip. Since the parent frame is const, siblings start
 * from the same values.
 */
#include "engine/ui/ElementFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Parent × local placement. Unrotated elements, nearly all of them, skip the trigonometry.
Matrix4 Place(const Matrix4& parent, const RectTransform& element) {
  if (element.LocalEulerAngles() != Vector3{}) return parent * element.LocalMatrix();
  const Vector3 s = element.LocalScale();
  // Scaling the first three columns and moving the origin equals parent × translation × scale. The
  // origin must go through the untouched parent, as m's columns are already scaled.
  Matrix4 m = parent;
  for (int row = 0; row < 4; ++row) {
    m.m[0][row] *= s.x;
    m.m[1][row] *= s.y;
    m.m[2][row] *= s.z;
  }
  const Vector3 t = parent.MultiplyPoint(element.LocalPosition());
  m.m[3][0] = t.x;
  m.m[3][1] = t.y;
  m.m[3][2] = t.z;
  return m;
}

// The axis-aligned box around the corners, so a rotated mask clips to its enclosing box, not to
// its tilted outline.
ClipRect Bounds(const Vector2 (&c)[4]) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0, true};
}

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  if (!a.enabled) return b;
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that don't overlap give zero size but stay enabled: spans 0..100 and 150..200 give
  // width max(0, 100 - 150) = 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0), true};
}

}  // namespace

ElementFrame ElementFrame::Enter(const RectTransform& element) const {
  ElementFrame frame = *this;
  frame.to_screen = Place(to_screen, element);
  frame.rect = element.RectWithin(rect);
  const ElementParts& parts = element.Parts();
  if (const CanvasGroup* group = parts.group) {
    const bool own = group->ignore_parent_groups;
    frame.alpha = (own ? 1 : alpha) * group->alpha;
    frame.blocks_raycasts = (own || blocks_raycasts) && group->blocks_raycasts;
  }
  // Uses the placement and rectangle set above, so those must come first. The mask clips its own
  // element's graphic too.
  if (parts.mask) {
    Vector2 corners[4];
    frame.Corners(frame.rect, corners);
    frame.clip = Intersect(clip, Bounds(corners));
  }
  return frame;
}

void ElementFrame::Corners(const Rect& r, Vector2 (&out)[4]) const {
  out[0] = ToScreen(r.Min());
  out[1] = ToScreen({r.x + r.width, r.y});
  out[2] = ToScreen(r.Max());
  out[3] = ToScreen({r.x, r.y + r.height});
}

float ElementFrame::PixelScale() const {
  const auto& y = to_screen.m[1];
  return std::sqrt(y[0] * y[0] + y[1] * y[1]);
}

bool ElementFrame::ClipContains(Vector2 p) const {
  return !clip.enabled || (p.x >= clip.x && p.x <= clip.x + clip.width && p.y >= clip.y &&
                           p.y <= clip.y + clip.height);
}

}  // namespace Engine
