#pragma once
#include <cmath>

namespace Engine {

// Volumes live in 0..1; fmin/fmax also turn NaN into a bound.
inline float ClampVolume(float volume) {
  return std::fmax(0.0f, std::fmin(volume, 1.0f));
}

}  // namespace Engine
