/*
 * Draws a sprite either as one quad or as a partly filled mesh. Fill shapes are built in fractions
 * of the rectangle, and FillMesh turns each point into a screen position and a texture coordinate,
 * so the linear and radial code needs no knowledge of size, rotation or scale.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ElementFrame.h"

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kQuarter = kPi / 2;

// Emits triangles whose points are fractions of the element's rectangle (0,0 bottom-left).
struct FillMesh {
  DrawList& list;
  const ElementFrame& frame;
  Rect rect;
  Color color;

  void Vertex(Vector2 f) {
    const Vector2 p = frame.ToScreen({rect.x + f.x * rect.width, rect.y + f.y * rect.height});
    // Position and texture coordinate come from the same fraction, so a partial fill crops the
    // sprite instead of squeezing it. The vertical coordinate is flipped: the bottom edge gets 1.
    list.AddVertex({p.x, p.y, f.x, 1 - f.y, color});
  }
  void Triangle(Vector2 a, Vector2 b, Vector2 c) {
    Vertex(a);
    Vertex(b);
    Vertex(c);
  }
  void Box(Vector2 min, Vector2 max) {
    Triangle(min, {max.x, min.y}, max);
    Triangle(min, max, {min.x, max.y});
  }
};

// Angles are in radians, with 0 pointing right and growing counterclockwise.
float StartAngle(Image::FillOrigin origin) {
  switch (origin) {
    case Image::FillOrigin::Bottom:
      return -kQuarter;
    case Image::FillOrigin::Right:
      return 0;
    case Image::FillOrigin::Top:
      return kQuarter;
    case Image::FillOrigin::Left:
      break;
  }
  return kPi;
}

// Where a ray from the centre at `angle` leaves the unit square, as fractions of the rectangle.
Vector2 EdgePoint(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  // Dividing by the larger component pushes the point out to the square's edge: 0° gives (1, 0.5)
  // and 45° gives (1, 1).
  const float m = std::max(std::fabs(c), std::fabs(s));
  return {0.5f + 0.5f * c / m, 0.5f + 0.5f * s / m};
}

// The first square corner (at 45° + k × 90°) strictly beyond `angle` in direction `dir`.
float NextCorner(float angle, float dir) {
  const float k = (angle - kPi / 4) / kQuarter;
  // The small tolerance keeps an angle sitting on a corner from returning that same corner through
  // rounding, which would stall the fan. From 0° counterclockwise, k = -0.5 gives step 0, or 45°;
  // from 45° it gives 135°.
  const float step = dir > 0 ? std::floor(k + 1e-4f) + 1 : std::ceil(k - 1e-4f) - 1;
  return kPi / 4 + step * kQuarter;
}

// A fan from the centre, split at the corners so each triangle rests on one edge.
void RadialFill(FillMesh& mesh, Image::FillOrigin origin, bool clockwise, float amount) {
  const float dir = clockwise ? -1.0f : 1.0f;
  float angle = StartAngle(origin);
  const float end = angle + dir * amount * 2 * kPi;
  // Bottom, clockwise, amount 0.25 runs from -90° to -180°: one triangle to the corner at -135°,
  // then one cut short at -180°, as the next corner is -225°.
  while ((end - angle) * dir > 1e-6f) {
    float next = NextCorner(angle, dir);
    if ((next - end) * dir > 0) next = end;
    mesh.Triangle({0.5f, 0.5f}, EdgePoint(angle), EdgePoint(next));
    angle = next;
  }
}

void LinearFill(FillMesh& mesh, Image::FillMethod method, Image::FillOrigin origin, float a) {
  if (method == Image::FillMethod::Horizontal) {
    // Filling 0.25 from the right covers x from 0.75 to 1; other origins grow from the left.
    const float x0 = origin == Image::FillOrigin::Right ? 1 - a : 0;
    mesh.Box({x0, 0}, {x0 + a, 1});
  } else {
    const float y0 = origin == Image::FillOrigin::Top ? 1 - a : 0;
    mesh.Box({0, y0}, {1, y0 + a});
  }
}

}  // namespace

void Image::SetSprite(std::string_view name) {
  sprite = SpriteLibrary::Get(name);
}

void Image::SetFillAmount(float amount) {
  fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

Vector2 Image::PreferredSize() const {
  return sprite ? sprite->pixel_size : Vector2{};
}

void Image::Populate(DrawList& list, const ElementFrame& frame) {
  const TextureId texture = sprite ? sprite->texture : kNoTexture;
  const Rect rect = frame.rect;
  const Color draw = DrawColor(frame);
  if (type == Type::Simple) {
    Vector2 corners[4];
    frame.Corners(rect, corners);
    list.AddQuad(texture, corners, draw, frame.clip);
    return;
  }
  // Leaves before BeginTriangles, so an empty fill adds nothing to the list.
  if (fill_amount_ <= 0) return;
  list.BeginTriangles(texture, frame.clip);
  FillMesh mesh{list, frame, rect, draw};
  if (fill_method == FillMethod::Radial360)
    RadialFill(mesh, fill_origin, fill_clockwise, fill_amount_);
  else
    LinearFill(mesh, fill_method, fill_origin, fill_amount_);
}

}  // namespace Engine
