/*
 * Formats a capture size as text; switching does nothing here and the index is always 0.
 */
#include "foundation/ScreenResolution.h"

#include <utility>

namespace TOLM {

std::string ScreenResolution::ToString(bool isHorizontal) const {
  int first = width * scale;
  int second = height * scale;
  // Vertical (1280, 720, 2) gives "(1440x2560)".
  if (!isHorizontal) std::swap(first, second);
  return "(" + std::to_string(first) + "x" + std::to_string(second) + ")";
}

void ScreenResolution::SetScreenResolution(int /*index*/) {}

int ScreenResolution::GetResolutionIndex() {
  return 0;
}

}  // namespace TOLM
