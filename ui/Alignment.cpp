/*
 * Places an object relative to the camera's visible area, each axis on its own. The camera gives a
 * `Span` per axis, and `Place` turns an alignment kind and an offset into a coordinate, while
 * `OffsetOf` goes the other way. `SetAlignment` uses the first direction to move the object, once
 * on `Awake` or `Start`; `GetRelativePosition` uses the second to rewrite the settings around
 * where the object already is.
 */
#include "ui/Alignment.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "foundation/GetScreen.h"

namespace TOLM {

namespace {

// One axis of the visible area: its low and high edge and its centre.
struct Span {
  float min, max, centre;
};

// Where `kind` (1 low edge, 2 centre, 3 high edge, 4 relative) puts `offset` on `span`.
float Place(int kind, float current, const Span& span, float offset) {
  // For a span from 2 to 10 with centre 6, an offset of 0.5 gives 2.5 for kind 1 and 6 + 4 * 0.5 =
  // 8 for kind 4. Any other kind leaves the axis as it was.
  switch (kind) {
    case 1:
      return span.min + offset;
    case 2:
      return span.centre + offset;
    case 3:
      return span.max + offset;
    case 4:
      return span.centre + std::abs(span.max - span.centre) * offset;
    default:
      return current;
  }
}

// Inverse of `Place`: on the span from 2 to 10, position 8 with kind 4 gives (8 - 6) / 4 = 0.5.
// Unknown kinds give 0, as `Place` ignores their offset.
float OffsetOf(int kind, float position, const Span& span) {
  switch (kind) {
    case 1:
      return position - span.min;
    case 2:
      return position - span.centre;
    case 3:
      return position - span.max;
    case 4: {
      const float half = std::abs(span.max - span.centre);
      // A span without extent would divide by zero, so the offset is 0 there.
      return half == 0 ? 0 : (position - span.centre) / half;
    }
    default:
      return 0;
  }
}

// The vertical kinds name the top first; map them onto low-to-high spans.
int VerticalKind(Alignment::vAlignment v) {
  switch (v) {
    case Alignment::vAlignment::top:
      return 3;
    case Alignment::vAlignment::bottom:
      return 1;
    default:
      // The remaining values pass through unchanged, so their numbers must agree with the kinds in
      // `Place`.
      return static_cast<int>(v);
  }
}

Span HorizontalSpan(const Engine::Camera& camera) {
  return {GetScreen::MinWorld(camera).x, GetScreen::MaxWorld(camera).x,
          camera.GetTransform().Position().x};
}

Span VerticalSpan(const Engine::Camera& camera) {
  return {GetScreen::MinWorld(camera).y, GetScreen::MaxWorld(camera).y,
          camera.GetTransform().Position().y};
}

}  // namespace

void Alignment::Awake() {
  // `apply_on_creation` picks one of the two callbacks, so the alignment is applied once, not
  // twice.
  if (apply_on_creation) SetAlignment();
}

void Alignment::Start() {
  if (!apply_on_creation) SetAlignment();
}

void Alignment::SetAlignment() {
  const Engine::Camera* camera = GetScreen::FindCamera();
  // Without a camera there is no area to measure, and the object stays where it is.
  if (!camera) return;
  Engine::Transform& transform = GetTransform();
  transform.SetPosition(
      CalculatePosition(transform.Position(), *camera, Horizontal(), Vertical(), xOffset, yOffset));
}

Engine::Vector3 Alignment::CalculatePosition(Engine::Vector3 current, const Engine::Camera& camera,
                                             hAlignment horizontal, vAlignment vertical,
                                             float x_offset, float y_offset) {
  // Depth is not aligned; z is passed through.
  return {Place(static_cast<int>(horizontal), current.x, HorizontalSpan(camera), x_offset),
          Place(VerticalKind(vertical), current.y, VerticalSpan(camera), y_offset), current.z};
}

Engine::Vector2 Alignment::CalculateOffsetForPosition(Engine::Vector3 position,
                                                      const Engine::Camera& camera,
                                                      hAlignment horizontal, vAlignment vertical) {
  return {OffsetOf(static_cast<int>(horizontal), position.x, HorizontalSpan(camera)),
          OffsetOf(VerticalKind(vertical), position.y, VerticalSpan(camera))};
}

void Alignment::GetRelativePosition() {
  const Engine::Camera* camera = GetScreen::FindCamera();
  if (!camera) return;
  // Measured as relative offsets, so the switch keeps the object where it is.
  const Engine::Vector2 offset = CalculateOffsetForPosition(
      GetTransform().Position(), *camera, hAlignment::centerRelative, vAlignment::centerRelative);
  // Kinds and offsets must change together, since an offset in world units would be read as a
  // fraction of the half extent.
  hAlign = hAlignment::centerRelative;
  vAlign = vAlignment::centerRelative;
  xOffset = offset.x;
  yOffset = offset.y;
}

}  // namespace TOLM
