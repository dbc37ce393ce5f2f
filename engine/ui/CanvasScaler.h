#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

// How a canvas's reference units map to screen pixels.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // Expand keeps the whole reference area inside the screen; Shrink makes it cover the screen;
  // MatchWidthOrHeight blends (logarithmically) between matching the width (0) and height (1).
  enum class ScreenMatchMode { Expand, Shrink, MatchWidthOrHeight };

  ScaleMode ui_scale_mode = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_resolution{1280, 720};
  ScreenMatchMode screen_match_mode = ScreenMatchMode::Expand;
  float match_width_or_height = 0;
  float scale_factor = 1;  // for ConstantPixelSize

  // Screen pixels per reference unit for the current screen size.
  float Factor() const;
};

}  // namespace Engine
