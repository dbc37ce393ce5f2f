#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace Engine {

// A node of the state graph: a clip played at a speed. A state without a clip holds the rest pose
// and counts as ended at once.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;

  // 1 at the end of one play of the clip; goes on growing while the state stays current.
  float NormalizedTime(float state_time) const {
    const float length = clip ? clip->Length() : 0;
    return length > 0 ? state_time / length : 1;
  }
};

}  // namespace Engine
