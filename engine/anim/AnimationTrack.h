#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Keyframe.h"
#include "engine/anim/TrackProperty.h"

namespace Engine {

// The keys of one property of one object: the object is named by a "child/grandchild" path from
// the animator's object (empty for that object itself).
class AnimationTrack {
 public:
  AnimationTrack(std::string path, TrackProperty property);

  const std::string& Path() const { return path_; }
  TrackProperty Property() const { return property_; }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  // The sprites of a sprite track; its keys hold an index into these.
  const std::vector<std::string>& SpriteNames() const { return sprite_names_; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  // Keeps the keys in time order; a key at the time of another one replaces it.
  void AddKey(Keyframe key);
  // The index of the sprite name, added when new.
  int SpriteIndex(std::string_view name);
  // Holds the first value before the first key and the last after the last one.
  AnimatedValue Sample(float time) const;

 private:
  std::string path_;
  TrackProperty property_;
  std::vector<Keyframe> keys_;
  std::vector<std::string> sprite_names_;
};

}  // namespace Engine
