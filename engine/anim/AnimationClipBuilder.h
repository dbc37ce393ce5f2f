#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

// Builds a clip in code, one key at a time:
//   AnimationClipBuilder("whistle")
//       .Position("whistle", 0, {-0.08f, 2.04f})
//       .Position("whistle", 0.3f, {0, 2.56f}, Interpolation::Smooth)
//       .Position("whistle", 0.8f, {-0.08f, 2.04f})
//       .Build();
// A key's interpolation shapes the way from it to the next key of its track. A clip plays once
// unless Loop() is asked for; its length is the time of its last key unless Length() sets it.
class AnimationClipBuilder {
 public:
  explicit AnimationClipBuilder(std::string name);

  AnimationClipBuilder& Length(float seconds);
  AnimationClipBuilder& Loop(bool looping = true);

  AnimationClipBuilder& Key(std::string_view path, TrackProperty property, Keyframe key);
  AnimationClipBuilder& Position(std::string_view path, float time, Vector3 local_position,
                                 Interpolation interpolation = Interpolation::Linear);
  AnimationClipBuilder& Euler(std::string_view path, float time, Vector3 degrees,
                              Interpolation interpolation = Interpolation::Linear);
  AnimationClipBuilder& Scale(std::string_view path, float time, Vector3 local_scale,
                              Interpolation interpolation = Interpolation::Linear);
  AnimationClipBuilder& Tint(std::string_view path, float time, Color color,
                             Interpolation interpolation = Interpolation::Linear);
  AnimationClipBuilder& Alpha(std::string_view path, float time, float alpha,
                              Interpolation interpolation = Interpolation::Linear);
  AnimationClipBuilder& Sprite(std::string_view path, float time, std::string_view sprite_name);
  AnimationClipBuilder& Active(std::string_view path, float time, bool active);

  // The builder keeps its keys, so it can go on to build a variant.
  std::shared_ptr<const AnimationClip> Build() const;

 private:
  AnimationTrack& TrackFor(std::string_view path, TrackProperty property);

  std::string name_;
  std::optional<float> length_;
  bool looping_ = false;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace Engine
