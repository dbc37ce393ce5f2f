#pragma once
#include <string>

namespace TOLM {

// A capture resolution: a base size and the factor it is rendered at.
struct ScreenResolution {
  int width = 0;
  int height = 0;
  int scale = 1;

  // "(2560x1440)" for (1280, 720, 2) horizontal; the sides swap when vertical.
  std::string ToString(bool isHorizontal) const;

  // Resolutions are switched only by editor tooling; a game build keeps its own.
  static void SetScreenResolution(int index);
  static int GetResolutionIndex();
};

}  // namespace TOLM
