#pragma once

namespace Engine {

// Hands pointer presses to the game unless the overlay holds the point. Backends (and the test
// harness) report presses through here instead of straight to Input.
class OverlayInput {
 public:
  // Pixels with the origin at the bottom left, like Input.
  static void PointerDown(float x, float y);
};

}  // namespace Engine
