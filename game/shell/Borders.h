#pragma once
#include "engine/core/Vector2.h"

// The world position of the screen's top-right corner, as the main camera saw it when first
// asked. Process-wide; a fresh run of the engine starts it afresh.
class Borders {
 public:
  static Borders& GetInstance();
  static void ResetInstance();

  float GetWidthInWorldPosition() const { return deviceSize_.x; }
  float GetHeightInWorldPosition() const { return deviceSize_.y; }

 private:
  Borders() = default;
  // False while there is no main camera to ask.
  bool Measure();

  Engine::Vector2 deviceSize_;
};
