#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace Engine {

// A named, timed set of tracks, played once (holding its last pose) or looping. Clips are
// immutable once built and shared between the controllers that use them.
class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool looping, std::vector<AnimationTrack> tracks);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Looping() const { return looping_; }
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }

  // The time within the clip `state_time` seconds after its state began.
  float LocalTime(float state_time) const;

 private:
  std::string name_;
  float length_;
  bool looping_;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace Engine
