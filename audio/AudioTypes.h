#pragma once
#include <cmath>
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace TOLM::Audio {

using Clip = std::shared_ptr<const Engine::AudioClip>;
using Callback = std::function<void()>;

// A pause as it is waited and counted: one that is negative, endless or not a number is none.
inline float PauseSeconds(float seconds) {
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

// The speed a time left is measured at. A pitch of 0 or below stalls the source, and its time
// would be endless or negative; callers wait on it, so it counts as normal speed.
inline float TimingRate(float pitch) {
  return std::isfinite(pitch) && pitch > 0 ? pitch : 1.0f;
}

}  // namespace TOLM::Audio
