/*
 * Connects the tracks of a controller's clips to scene objects and writes their poses. Bind walks
 * the states in order and gives tracks with the same path and property one shared target, while a
 * slot per track records which target it feeds. Write then starts from the rest values, lays the
 * clip's keys over them through Sample and hands the result to Apply, which blends and sets the
 * properties. What Apply wrote is kept in the target, and FreezePose turns it into the start of
 * the next cross-fade. Until Bind has run, Write does nothing.
 */
#include "engine/anim/AnimatorBindings.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace Engine {
namespace {

void WarnMissing(const Transform& root, const std::string& path, const char* what) {
  Log::Warning("Animator on " + root.Owner().Name() + ": \"" + path + "\" " + what);
}

}  // namespace

void AnimatorBindings::Clear() {
  targets_.clear();
  slots_.clear();
  sprites_.clear();
  pose_.clear();
  bound_ = false;
}

void AnimatorBindings::Bind(const AnimatorController& controller, Transform& root) {
  Clear();
  for (const AnimatorState& state : controller.States()) {
    // A state without a clip still gets an empty slot list, so that an index into slots_ is the
    // controller's state index.
    std::vector<Slot>& slots = slots_.emplace_back();
    if (!state.clip) continue;
    for (const AnimationTrack& track : state.clip->Tracks()) {
      const std::size_t target = TargetFor(track, root);
      const bool sprite = track.Property() == TrackProperty::Sprite;
      slots.push_back({target, sprite ? AddSprites(track) : 0.0f});
    }
  }
  // Runs after the loop because the colour track may belong to a later state than the alpha track.
  LinkAlphasToColors();
  pose_.resize(targets_.size());
  bound_ = true;
}

// Returns an index, not a reference, because targets_ may reallocate while Bind goes on. A target
// that cannot be resolved stays in the list without its transform: slot indices remain valid,
// Apply passes it by, and the next state keying the same path and property finds it here instead
// of warning again.
std::size_t AnimatorBindings::TargetFor(const AnimationTrack& track, Transform& root) {
  for (std::size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].path == track.Path() && targets_[i].property == track.Property()) return i;
  Target& target = targets_.emplace_back();
  target.path = track.Path();
  target.property = track.Property();
  Transform* transform = track.Path().empty() ? &root : root.Find(track.Path());
  SpriteRenderer* renderer =
      transform ? transform->Owner().GetComponent<SpriteRenderer>() : nullptr;
  if (!transform) {
    WarnMissing(root, track.Path(), "not found");
  } else if (NeedsSpriteRenderer(track.Property()) && !renderer) {
    WarnMissing(root, track.Path(), "has no sprite renderer");
  } else {
    target.transform = transform;
    target.renderer = renderer;
    target.rest = Capture(target);
  }
  // Gives a fade that starts before the first Write a defined pose to blend from.
  target.frozen = target.last = target.rest;
  return targets_.size() - 1;
}

AnimatedValue AnimatorBindings::Capture(const Target& target) {
  const Transform& transform = *target.transform;
  switch (target.property) {
    case TrackProperty::LocalPosition:
      return AnimatedValue::Of(transform.LocalPosition());
    case TrackProperty::LocalEuler:
      return AnimatedValue::Of(transform.LocalEulerAngles());
    case TrackProperty::LocalScale:
      return AnimatedValue::Of(transform.LocalScale());
    case TrackProperty::Color:
      return AnimatedValue::Of(target.renderer->color);
    case TrackProperty::Alpha:
      return AnimatedValue::Of(target.renderer->color.a);
    case TrackProperty::Sprite:
      // The rest sprite joins the same table as the clips' sprites, so a rest value is an index
      // like a keyed one and Apply needs no special case.
      sprites_.push_back(target.renderer->sprite);
      return AnimatedValue::Of(static_cast<float>(sprites_.size() - 1));
    case TrackProperty::Active:
      return AnimatedValue::Of(transform.Owner().ActiveSelf() ? 1.0f : 0.0f);
  }
  return {};
}

// A track's sprite keys count from 0 within its own names; the offset moves them to its place in
// sprites_. If the rest sprite sits at 0 and this track's three names follow at 1 to 3, the offset
// is 1 and key value 2 selects entry 3.
float AnimatorBindings::AddSprites(const AnimationTrack& track) {
  const auto offset = static_cast<float>(sprites_.size());
  for (const std::string& name : track.SpriteNames()) sprites_.push_back(SpriteLibrary::Get(name));
  return offset;
}

void AnimatorBindings::LinkAlphasToColors() {
  for (Target& alpha : targets_) {
    if (alpha.property != TrackProperty::Alpha) continue;
    for (const Target& color : targets_)
      if (color.property == TrackProperty::Color && color.path == alpha.path)
        alpha.alpha_under_color = true;
  }
}

// The last value may itself be a blend, so a fade that interrupts another one starts from the pose
// reached so far rather than jumping.
void AnimatorBindings::FreezePose() {
  for (Target& target : targets_) target.frozen = target.last;
}

// Slots and tracks are matched by position, so `clip` must be the one this state had when Bind
// ran.
void AnimatorBindings::Sample(std::size_t state, const AnimationClip& clip, float clip_time) {
  const std::vector<AnimationTrack>& tracks = clip.Tracks();
  const std::vector<Slot>& slots = slots_[state];
  for (std::size_t k = 0; k < tracks.size(); ++k) {
    AnimatedValue value = tracks[k].Sample(clip_time);
    value.x += slots[k].sprite_offset;  // 0 but for sprite tracks
    pose_[slots[k].target] = value;
    targets_[slots[k].target].keyed = true;
  }
}

void AnimatorBindings::Write(std::size_t state, const AnimationClip* clip, float clip_time,
                             float weight) {
  if (!bound_) return;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    // Resetting first keeps keys of the previous state, or of the previous frame, from leaking
    // into a clip that does not key them.
    pose_[i] = targets_[i].rest;
    targets_[i].keyed = false;
  }
  if (clip) Sample(state, *clip, clip_time);
  // Alphas after colours, so that a keyed alpha is not overwritten by a colour.
  for (const bool alphas : {false, true})
    for (std::size_t i = 0; i < targets_.size(); ++i)
      if ((targets_[i].property == TrackProperty::Alpha) == alphas)
        Apply(targets_[i], pose_[i], weight);
}

void AnimatorBindings::Apply(Target& target, AnimatedValue value, float weight) const {
  Transform* transform = target.transform.Get();
  SpriteRenderer* renderer = target.renderer.Get();
  if (!transform || (NeedsSpriteRenderer(target.property) && !renderer)) return;
  // The colour written in the earlier pass already holds the alpha to show; writing this target's
  // rest alpha would overwrite it.
  if (target.alpha_under_color && !target.keyed) return;
  // At weight 0.25, a frozen 0 and a clip value of 10 give 2.5. Sprite indices must stay out of
  // this, as a blend of two indices would pick an unrelated sprite.
  if (weight < 1 && !IsStepped(target.property))
    value = AnimatedValue::Lerp(target.frozen, value, weight);
  target.last = value;
  switch (target.property) {
    case TrackProperty::LocalPosition:
      transform->SetLocalPosition(value.AsVector3());
      break;
    case TrackProperty::LocalEuler:
      transform->SetLocalEulerAngles(value.AsVector3());
      break;
    case TrackProperty::LocalScale:
      transform->SetLocalScale(value.AsVector3());
      break;
    case TrackProperty::Color:
      renderer->color = value.AsColor();
      break;
    case TrackProperty::Alpha:
      renderer->color.a = value.x;
      break;
    case TrackProperty::Sprite:
      renderer->sprite = sprites_[static_cast<std::size_t>(value.x)];
      break;
    case TrackProperty::Active:
      transform->Owner().SetActive(value.AsFlag());
      break;
  }
}

}  // namespace Engine
