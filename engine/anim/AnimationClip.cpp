/*
 * Holds a clip's data and turns a state's running time into a time within the clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

AnimationClip::AnimationClip(std::string name, float length, bool looping,
                             std::vector<AnimationTrack> tracks)
    : name_(std::move(name)),
      length_(std::max(0.0f, length)),
      looping_(looping),
      tracks_(std::move(tracks)) {}

float AnimationClip::LocalTime(float state_time) const {
  // With length 2, time 5 gives 1. A zero length must skip this, as fmod by 0 is NaN.
  if (looping_ && length_ > 0) return std::fmod(state_time, length_);
  return std::min(state_time, length_);
}

}  // namespace Engine
