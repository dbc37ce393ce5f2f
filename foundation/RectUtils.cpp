/*
 * Recentres a rectangle's pivot in place and multiplies vectors component by component.
 */
#include "foundation/RectUtils.h"

namespace TOLM {
namespace {

Engine::Vector2 Scale(Engine::Vector2 a, Engine::Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

void RectUtils::CenterPivot(Engine::RectTransform& rectangle) {
  const Engine::Vector2 centre{0.5f, 0.5f};
  const Engine::Vector2 change = centre - rectangle.Pivot();
  // Pivot (0, 0), size 200 by 100 and scale 1 give a shift of (100, 50). The change must be taken
  // before SetPivot overwrites the old pivot.
  const Engine::Vector2 shift =
      Scale(Scale(change, rectangle.SizeDelta()), rectangle.LocalScale().XY());
  rectangle.SetPivot(centre);
  rectangle.SetAnchoredPosition(rectangle.AnchoredPosition() + shift);
}

Engine::Vector2 RectUtils::MultiplyV2(std::span<const Engine::Vector2> vectors) {
  Engine::Vector2 product{1, 1};
  for (const Engine::Vector2 v : vectors) product = Scale(product, v);
  return product;
}

}  // namespace TOLM
