/*
 * Picks an overlap test by the kinds of the two shapes. Every comparison is strict, so shapes that
 * only touch do not overlap.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool BoxesOverlap(const Shape2D& a, const Shape2D& b) {
  // Half widths 1 and 2 with centres 3 apart give 3 < 3, which is false.
  return std::fabs(a.center.x - b.center.x) < a.half_size.x + b.half_size.x &&
         std::fabs(a.center.y - b.center.y) < a.half_size.y + b.half_size.y;
}

bool CirclesOverlap(const Shape2D& a, const Shape2D& b) {
  const float reach = a.radius + b.radius;
  // Comparing squares avoids a square root.
  return (a.center - b.center).SqrLength() < reach * reach;
}

bool BoxOverlapsCircle(const Shape2D& box, const Shape2D& circle) {
  const Vector2 low = box.center - box.half_size, high = box.center + box.half_size;
  // Clamping gives the box point nearest the circle's centre; a centre inside the box is its own
  // nearest point, at distance 0.
  const Vector2 closest{std::clamp(circle.center.x, low.x, high.x),
                        std::clamp(circle.center.y, low.y, high.y)};
  return (circle.center - closest).SqrLength() < circle.radius * circle.radius;
}

}  // namespace

bool Shape2D::Overlaps(const Shape2D& other) const {
  if (kind == Kind::Box && other.kind == Kind::Box) return BoxesOverlap(*this, other);
  if (kind == Kind::Circle && other.kind == Kind::Circle) return CirclesOverlap(*this, other);
  return kind == Kind::Box ? BoxOverlapsCircle(*this, other) : BoxOverlapsCircle(other, *this);
}

}  // namespace Engine
