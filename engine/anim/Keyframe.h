#pragma once
#include "engine/anim/AnimatedValue.h"

namespace Engine {

enum class Interpolation {
  Linear,
  Smooth,  // eases in and out of both keys
};

// A value at a time in a clip. The way to the next key follows this key's interpolation.
struct Keyframe {
  float time = 0;
  AnimatedValue value;
  Interpolation interpolation = Interpolation::Linear;
};

}  // namespace Engine
