/*
 * Stores the keys of one property in strictly rising time and finds the value at any time between
 * them. Sampling relies on the order AddKey keeps: it searches by halves and divides by the gap
 * between neighbouring keys.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Smooth starts and ends with zero slope: t = 0.25 gives 0.0625 * 2.5 = 0.15625.
float Eased(float t, Interpolation interpolation) {
  return interpolation == Interpolation::Smooth ? t * t * (3 - 2 * t) : t;
}

}  // namespace

AnimationTrack::AnimationTrack(std::string path, TrackProperty property)
    : path_(std::move(path)), property_(property) {}

void AnimationTrack::AddKey(Keyframe key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float time) { return k.time < time; });
  // Replacing on an equal time keeps times distinct, so the gap Sample divides by is never 0.
  if (at != keys_.end() && at->time == key.time)
    *at = key;
  else
    keys_.insert(at, key);
}

int AnimationTrack::SpriteIndex(std::string_view name) {
  const auto found = std::find(sprite_names_.begin(), sprite_names_.end(), name);
  if (found != sprite_names_.end()) return static_cast<int>(found - sprite_names_.begin());
  // Names are only appended, so indices already stored in keys stay valid.
  sprite_names_.emplace_back(name);
  return static_cast<int>(sprite_names_.size()) - 1;
}

AnimatedValue AnimationTrack::Sample(float time) const {
  if (keys_.empty()) return {};
  // Finds the first key later than `time`, so a key exactly at `time` is already the one to start
  // from.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return next->value;
  const Keyframe& from = *(next - 1);
  if (next == keys_.end() || IsStepped(property_)) return from.value;
  // With keys at 1 and 3, time 1.5 gives t = 0.25.
  const float t = (time - from.time) / (next->time - from.time);
  return AnimatedValue::Lerp(from.value, next->value, Eased(t, from.interpolation));
}

}  // namespace Engine
