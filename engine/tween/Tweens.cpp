/*
 * Forwards the public tween calls to the one shared registry and fills in the slots of newly
 * created tweens. Value tweens, shakes and punches share Create, which stores the timing, end
 * value, setter and getter; the getter is not called until the tween starts. Sequences and delayed
 * calls have neither target nor property, so they take a bare slot from the registry.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/TweenRegistry.h"

namespace Engine {
namespace {

TweenRegistry& Registry() {
  return TweenRegistry::Instance();
}

// A negative duration becomes 0, which completes as soon as the delay is over. The end is stored
// as given and is only resolved against the current value when the tween starts.
TweenSlotRef Create(TweenKind kind, const Object& target, TweenGetter getter, TweenSetter setter,
                    TweenValue end, float duration) {
  const TweenSlotRef ref = Registry().Create(kind, &target);
  TweenCore& core = *Registry().Core(ref);
  core.duration = std::max(0.0f, duration);
  core.end = end;
  // Must come before the move, which leaves the source without its heap callable, so OnHeap would
  // then be false.
  if (setter.OnHeap()) core.flags |= TweenFlag::kHeapSetter;
  core.setter = std::move(setter);
  Registry().Entry(ref)->getter = std::move(getter);
  return ref;
}

// The end value stays zero because the motion supplies an offset from the start value. The kind
// must match the motion type held in the variant, since the timeline picks the alternative by
// kind.
TweenHandle Vibrate(TweenKind kind, const Object& target, TweenGetter getter, TweenSetter setter,
                    float duration, bool snap, TweenVibration motion) {
  const TweenSlotRef ref =
      Create(kind, target, std::move(getter), std::move(setter), TweenValue{}, duration);
  Registry().Extras(ref)->vibration = motion;
  if (snap) Registry().Core(ref)->flags |= TweenFlag::kSnap;
  return TweenHandle(ref);
}

}  // namespace

void Tweens::SetCapacity(int tweens, int sequences) {
  Registry().SetCapacity(tweens, sequences);
}

void Tweens::SetDefaultEase(Ease ease) {
  Registry().SetDefaultEase(ease);
}

Ease Tweens::DefaultEase() {
  return Registry().DefaultEase();
}

void Tweens::SetRandomSeed(std::uint64_t seed) {
  Registry().SetRandomSeed(seed);
}

void Tweens::Update(float delta, float unscaled_delta) {
  Registry().Update(delta, unscaled_delta);
}

void Tweens::Reset() {
  Registry().Reset();
}

TweenHandle Tweens::CreateValue(const Object& target, TweenGetter getter, TweenSetter setter,
                                TweenValue end, float duration) {
  return TweenHandle(
      Create(TweenKind::Value, target, std::move(getter), std::move(setter), end, duration));
}

TweenHandle Tweens::CreateShake(const Object& target, TweenGetter getter, TweenSetter setter,
                                float duration, Vector3 strength, int vibrato, float randomness,
                                bool snap, bool fade_out) {
  // Each call takes a new seed, so the order in which shakes are created affects their motion.
  const ShakeMotion motion =
      ShakeMotion::Make(duration, strength, vibrato, randomness, fade_out, Registry().NextSeed());
  return Vibrate(TweenKind::Shake, target, std::move(getter), std::move(setter), duration, snap,
                 motion);
}

TweenHandle Tweens::CreatePunch(const Object& target, TweenGetter getter, TweenSetter setter,
                                PunchMotion punch, float duration, bool snap) {
  return Vibrate(TweenKind::Punch, target, std::move(getter), std::move(setter), duration, snap,
                 punch);
}

// Its duration is extended to cover the children when it starts playing.
SequenceHandle Tweens::Sequence() {
  return SequenceHandle(Registry().Create(TweenKind::Sequence, nullptr));
}

// The wait is stored as the duration, not as the tween's delay, so the callback runs as an
// ordinary completion when that time has played. A negative wait counts as 0. Having no target,
// the call does not end with any object's destruction.
TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback) {
  const TweenSlotRef ref = Registry().Create(TweenKind::Empty, nullptr);
  Registry().Core(ref)->duration = std::max(0.0f, delay);
  Registry().Extras(ref)->on_complete = std::move(callback);
  return TweenHandle(ref);
}

int Tweens::KillAll(bool complete) {
  return Registry().KillAll(complete);
}

int Tweens::Kill(TweenId id, bool complete) {
  return Registry().Kill(id, complete);
}

int Tweens::KillTarget(const Object& target, bool complete) {
  return Registry().KillTarget(target, complete);
}

std::vector<TweenHandle> Tweens::PauseAll() {
  std::vector<TweenHandle> handles;
  for (TweenSlotRef ref : Registry().PauseAll()) handles.emplace_back(ref);
  return handles;
}

int Tweens::ActiveCount() {
  return Registry().ActiveCount();
}

}  // namespace Engine
