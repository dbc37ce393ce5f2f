/*
 * Registers the graphic in its element's parts while enabled, where the walks find it, and mixes
 * its final colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/ElementFrame.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::Element() const {
  return RectTransform::Of(*this);
}

Color Graphic::DrawColor(Color base, const ElementFrame& frame) const {
  // Opacities affect alpha alone: 1 with tint alpha 0.5, group alpha 0.5 and render alpha 1 gives
  // 0.25.
  return {base.r * tint_.r, base.g * tint_.g, base.b * tint_.b,
          base.a * tint_.a * frame.alpha * render_alpha_};
}

void Graphic::OnEnable() {
  if (RectTransform* rect = Element())
    ElementParts::Assign<Graphic>(rect->Parts().graphic, this, true);
}

void Graphic::OnDisable() {
  if (RectTransform* rect = Element())
    ElementParts::Assign<Graphic>(rect->Parts().graphic, this, false);
}

}  // namespace Engine
