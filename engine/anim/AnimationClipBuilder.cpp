/*
 * Collects keys into tracks, one track for each pair of path and property, and copies them into an
 * immutable clip on Build. The typed methods pack their value into an AnimatedValue and hand it to
 * Key, which finds or creates the track. Sprite keys go to the track directly, because the name
 * must first become an index in that track's own list.
 */
#include "engine/anim/AnimationClipBuilder.h"

#include <algorithm>
#include <utility>

namespace Engine {

AnimationClipBuilder::AnimationClipBuilder(std::string name) : name_(std::move(name)) {}

AnimationClipBuilder& AnimationClipBuilder::Length(float seconds) {
  length_ = seconds;
  return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Loop(bool looping) {
  looping_ = looping;
  return *this;
}

// A linear search keeps one track per path and property, so keys given in mixed order still meet
// in the same track. The reference points into tracks_ and holds only until another track is
// added, so use it at once.
AnimationTrack& AnimationClipBuilder::TrackFor(std::string_view path, TrackProperty property) {
  for (AnimationTrack& track : tracks_)
    if (track.Path() == path && track.Property() == property) return track;
  return tracks_.emplace_back(std::string(path), property);
}

AnimationClipBuilder& AnimationClipBuilder::Key(std::string_view path, TrackProperty property,
                                                Keyframe key) {
  TrackFor(path, property).AddKey(key);
  return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Position(std::string_view path, float time,
                                                     Vector3 local_position,
                                                     Interpolation interpolation) {
  return Key(path, TrackProperty::LocalPosition,
             {time, AnimatedValue::Of(local_position), interpolation});
}

AnimationClipBuilder& AnimationClipBuilder::Euler(std::string_view path, float time,
                                                  Vector3 degrees, Interpolation interpolation) {
  return Key(path, TrackProperty::LocalEuler, {time, AnimatedValue::Of(degrees), interpolation});
}

AnimationClipBuilder& AnimationClipBuilder::Scale(std::string_view path, float time,
                                                  Vector3 local_scale,
                                                  Interpolation interpolation) {
  return Key(path, TrackProperty::LocalScale,
             {time, AnimatedValue::Of(local_scale), interpolation});
}

AnimationClipBuilder& AnimationClipBuilder::Tint(std::string_view path, float time, Color color,
                                                 Interpolation interpolation) {
  return Key(path, TrackProperty::Color, {time, AnimatedValue::Of(color), interpolation});
}

AnimationClipBuilder& AnimationClipBuilder::Alpha(std::string_view path, float time, float alpha,
                                                  Interpolation interpolation) {
  return Key(path, TrackProperty::Alpha, {time, AnimatedValue::Of(alpha), interpolation});
}

AnimationClipBuilder& AnimationClipBuilder::Sprite(std::string_view path, float time,
                                                   std::string_view sprite_name) {
  AnimationTrack& track = TrackFor(path, TrackProperty::Sprite);
  // The index counts within this track alone: the first new name gets 0, the next 1, and a
  // repeated name gets its old index back.
  const auto index = static_cast<float>(track.SpriteIndex(sprite_name));
  track.AddKey({time, AnimatedValue::Of(index)});
  return *this;
}

AnimationClipBuilder& AnimationClipBuilder::Active(std::string_view path, float time, bool active) {
  return Key(path, TrackProperty::Active, {time, AnimatedValue::Of(active ? 1.0f : 0.0f)});
}

// Takes the latest end time over the tracks, so keys ending at 0.8 and 1.2 give 1.2, and no keys
// give 0. A length that was set wins even when it is shorter than the keys. Name and tracks are
// copied, so keys added later do not reach a clip already built.
std::shared_ptr<const AnimationClip> AnimationClipBuilder::Build() const {
  float length = 0;
  for (const AnimationTrack& track : tracks_) length = std::max(length, track.EndTime());
  return std::make_shared<const AnimationClip>(name_, length_.value_or(length), looping_, tracks_);
}

}  // namespace Engine
