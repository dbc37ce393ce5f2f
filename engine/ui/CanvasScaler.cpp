/*
 * Computes the canvas scale from the ratios of screen size to reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace Engine {

float CanvasScaler::Factor() const {
  if (ui_scale_mode == ScaleMode::ConstantPixelSize) return scale_factor;
  const float along_x = static_cast<float>(Screen::Width()) / reference_resolution.x;
  const float along_y = static_cast<float>(Screen::Height()) / reference_resolution.y;
  // Written as a negated test so NaN also falls back to 1, and log2 below gets positive input.
  if (!(along_x > 0) || !(along_y > 0)) return 1;
  switch (screen_match_mode) {
    case ScreenMatchMode::Expand:
      return std::min(along_x, along_y);
    case ScreenMatchMode::Shrink:
      return std::max(along_x, along_y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float t = std::clamp(match_width_or_height, 0.0f, 1.0f);
  // Ratios 2 and 0.5 blended at t = 0.5 give exp2(0.5 - 0.5) = 1, where a plain average would give
  // 1.25.
  return std::exp2(std::log2(along_x) * (1 - t) + std::log2(along_y) * t);
}

}  // namespace Engine
