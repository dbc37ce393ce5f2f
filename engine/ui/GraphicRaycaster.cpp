/*
 * Hit-tests one canvas by walking its elements in painting order with their frames and testing the
 * point against each graphic's corners on screen. Later hits overwrite earlier ones, so the walk
 * always runs to the end.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/ElementWalker.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

float Cross(Vector2 a, Vector2 b, Vector2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A convex quad in either winding (mirrored elements turn it); a flat one contains nothing.
bool QuadContains(const Vector2 (&q)[4], Vector2 p) {
  // The two cross products add up to twice the quad's signed area.
  if (std::fabs(Cross(q[0], q[2], q[1]) + Cross(q[0], q[3], q[2])) < 1e-6f) return false;
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    const float side = Cross(q[i], q[(i + 1) % 4], p);
    // Inside, the point lies on the same side of all four edges. A zero means it is on an edge's
    // line and leaves the sign undecided.
    if (side * sign < 0) return false;
    if (side != 0) sign = side;
  }
  return true;
}

}  // namespace

bool GraphicRaycaster::Raycast(Vector2 screen, RaycastResult& out) const {
  Canvas* canvas = GetComponent<Canvas>();
  RectTransform* root = canvas && canvas->IsActiveAndEnabled() ? canvas->Element() : nullptr;
  if (!root) return false;
  RaycastResult hit;
  auto visit = [&](RectTransform& element, const ElementFrame& frame) {
    Graphic* graphic = element.Parts().graphic;
    if (!graphic || !graphic->raycast_target || !frame.blocks_raycasts) return;
    if (!frame.ClipContains(screen)) return;
    Vector2 corners[4];
    frame.Corners(frame.rect, corners);
    if (QuadContains(corners, screen)) hit = {graphic, &element.Owner(), canvas};
  };
  WalkElements(*root, ElementFrame{}, visit);
  // On a miss the caller's result stays untouched.
  if (hit) out = hit;
  return static_cast<bool>(hit);
}

}  // namespace Engine
