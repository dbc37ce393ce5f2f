#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/AnimatedValue.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

// The properties an animator's clips key, found once under the animator's object, with the
// values they had then. Each frame every property gets either the current clip's value or its
// rest value, so a part a state does not key goes back to its rest pose.
class AnimatorBindings {
 public:
  // Finds every (path, property) of every state's clip; a missing object or renderer is
  // warned about once and its keys are dropped.
  void Bind(const AnimatorController& controller, Transform& root);
  bool Bound() const { return bound_; }
  void Clear();
  // Remembers the pose written last, as the start of a cross-fade.
  void FreezePose();
  // Writes `state`'s clip at `clip_time`; `weight` below 1 blends from the frozen pose (stepped
  // properties take the clip's value at once).
  void Write(std::size_t state, const AnimationClip* clip, float clip_time, float weight);

 private:
  struct Target {
    std::string path;
    TrackProperty property;
    Ref<Transform> transform;
    Ref<SpriteRenderer> renderer;
    AnimatedValue rest, frozen, last;
    bool keyed = false;  // by the current clip, this frame
    // An alpha beside a colour of the same object leaves the alpha to the colour's rest value
    // unless the alpha itself is keyed.
    bool alpha_under_color = false;
  };
  // Where one track of a state's clip writes; sprite tracks also say where their sprites start.
  struct Slot {
    std::size_t target;
    float sprite_offset;
  };

  std::size_t TargetFor(const AnimationTrack& track, Transform& root);
  AnimatedValue Capture(const Target& target);
  float AddSprites(const AnimationTrack& track);
  void LinkAlphasToColors();
  void Sample(std::size_t state, const AnimationClip& clip, float clip_time);
  void Apply(Target& target, AnimatedValue value, float weight) const;

  std::vector<Target> targets_;
  std::vector<std::vector<Slot>> slots_;  // per state, per track of its clip
  std::vector<const Sprite*> sprites_;    // what sprite values index
  std::vector<AnimatedValue> pose_;       // this frame's values, kept to avoid allocating
  bool bound_ = false;
};

}  // namespace Engine
