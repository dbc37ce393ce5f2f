/*
 * Keeps enabled canvases listed in the UiRegistry and fits root canvases to the screen. OnEnable
 * takes a sequence number, joins the list and fills the element's canvas slot; OnDisable undoes
 * the last two. Nested canvases are recognised by that slot, so a disabled canvas further up does
 * not count.
 */
#include "engine/ui/Canvas.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace Engine {

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->IsActiveAndEnabled() ? scaler->Factor() : 1.0f;
}

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (const auto* rect = dynamic_cast<const RectTransform*>(t); rect && rect->Parts().canvas)
      return false;
  return true;
}

RectTransform* Canvas::Element() const {
  return RectTransform::Of(*this);
}

void Canvas::FitToScreen() {
  RectTransform* rect = Element();
  if (!rect) return;
  const float scale = ScaleFactor();
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  // On a 1920 x 1080 screen with factor 1.5 the size becomes 1280 x 720 units, the position (960,
  // 540) and the scale 1.5, which brings the rectangle back to 1920 x 1080 pixels.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({width / scale, height / scale});
  rect->SetLocalPosition({width / 2, height / 2, 0});
  rect->SetLocalEulerAngles({});
  rect->SetLocalScale({scale, scale, scale});
}

void Canvas::OnEnable() {
  UiRegistry& registry = World::Current().Service<UiRegistry>();
  sequence_ = registry.next_sequence++;
  registry.canvases.push_back(this);
  if (RectTransform* rect = Element()) ElementParts::Assign(rect->Parts().canvas, this, true);
  if (IsRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() {
  std::erase(World::Current().Service<UiRegistry>().canvases, this);
  if (RectTransform* rect = Element()) ElementParts::Assign(rect->Parts().canvas, this, false);
}

}  // namespace Engine
