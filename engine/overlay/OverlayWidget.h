#pragma once
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/overlay/OverlayRect.h"
#include "engine/overlay/OverlayWidgetKind.h"
#include "engine/render/DrawList.h"

namespace Engine {

// One widget call as an overlay implementation receives it.
struct OverlayWidget {
  OverlayWidgetKind kind = OverlayWidgetKind::Label;
  OverlayRect local;   // as the caller gave it: relative to the enclosing area or scroll view
  OverlayRect screen;  // where it lands on the screen, clipped by the enclosing containers
  std::string_view text;
  float font_size = 0;  // 0: the implementation's default
  float value = 0;      // toggle state (0 or 1), slider value
  float min = 0, max = 1;
  Vector2 scroll;                  // scroll views: the position asked for
  Vector2 content_size;            // scroll views
  Color color;                     // the overlay's global colour
  TextureId texture = kNoTexture;  // images
};

}  // namespace Engine
