#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PunchMotion.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSetter.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

template <class F, class T>
concept TweenGetterFor = std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, T>;
template <class F, class T>
concept TweenSetterFor = std::invocable<F&, T>;

// The engine's tweens. A tween animates one property of a target object (a scene object or a
// component) through a getter and a setter, from the value it has when the tween starts (after
// its delay) to an end value. It plays on game time unless asked for real time, so at time
// scale 0 it holds still. A tween whose target was destroyed ends silently, without callbacks.
// Main thread only; Update is called once per frame by the runtime after the per-frame steps.
class Tweens {
 public:
  // Soft limits on tweens and sequences alive at once: storage for them is made up front, and
  // going over grows it with one warning.
  static void SetCapacity(int tweens, int sequences);
  // The ease of tweens for which none is given (sequences, shakes and punches are linear).
  static void SetDefaultEase(Ease ease);
  static Ease DefaultEase();
  // Seeds the shakes' randomness (each shake draws its own seed when created).
  static void SetRandomSeed(std::uint64_t seed);

  static void Update(float delta, float unscaled_delta);
  // Kills every tween silently and restores the default settings, for a fresh runtime.
  static void Reset();

  // `getter` returns the value (a float, Vector2, Vector3 or Color, as `end`), `setter` takes it.
  template <TweenGetterFor<float> Get, TweenSetterFor<float> Set>
  static TweenHandle To(const Object& target, Get getter, Set setter, float end, float duration) {
    return Make<float>(target, std::move(getter), std::move(setter), end, duration);
  }
  template <TweenGetterFor<Vector2> Get, TweenSetterFor<Vector2> Set>
  static TweenHandle To(const Object& target, Get getter, Set setter, Vector2 end, float duration) {
    return Make<Vector2>(target, std::move(getter), std::move(setter), end, duration);
  }
  template <TweenGetterFor<Vector3> Get, TweenSetterFor<Vector3> Set>
  static TweenHandle To(const Object& target, Get getter, Set setter, Vector3 end, float duration) {
    return Make<Vector3>(target, std::move(getter), std::move(setter), end, duration);
  }
  template <TweenGetterFor<Color> Get, TweenSetterFor<Color> Set>
  static TweenHandle To(const Object& target, Get getter, Set setter, Color end, float duration) {
    return Make<Color>(target, std::move(getter), std::move(setter), end, duration);
  }
  // Shakes around the value at the start and comes back to it (see ShakeMotion).
  template <TweenGetterFor<Vector3> Get, TweenSetterFor<Vector3> Set>
  static TweenHandle Shake(const Object& target, Get getter, Set setter, float duration,
                           Vector3 strength, int vibrato = 10, float randomness = 90,
                           bool snap = false, bool fade_out = true) {
    return CreateShake(target, TweenGetterOf<Vector3>(std::move(getter)),
                       TweenSetter::Of<Vector3>(std::move(setter)), duration, strength, vibrato,
                       randomness, snap, fade_out);
  }
  // Kicks towards `direction` and springs back to the value at the start (see PunchMotion).
  template <TweenGetterFor<Vector3> Get, TweenSetterFor<Vector3> Set>
  static TweenHandle Punch(const Object& target, Get getter, Set setter, Vector3 direction,
                           float duration, int vibrato = 10, float elasticity = 1,
                           bool snap = false) {
    return CreatePunch(target, TweenGetterOf<Vector3>(std::move(getter)),
                       TweenSetter::Of<Vector3>(std::move(setter)),
                       PunchMotion{direction, vibrato, elasticity}, duration, snap);
  }
  static SequenceHandle Sequence();
  // Calls `callback` after `delay` seconds (a tween with no property).
  static TweenHandle DelayedCall(float delay, std::function<void()> callback);

  // Each returns how many tweens it killed; with `complete` they first jump to their end and
  // complete. Tweens inside sequences are not matched on their own.
  static int KillAll(bool complete = false);
  static int Kill(TweenId id, bool complete = false);
  static int KillTarget(const Object& target, bool complete = false);
  // Pauses every tween and returns every paused one (those paused before too), to be played
  // again later.
  static std::vector<TweenHandle> PauseAll();
  // Tweens and sequences alive outside sequences.
  static int ActiveCount();

 private:
  template <class T, class Get, class Set>
  static TweenHandle Make(const Object& target, Get getter, Set setter, T end, float duration) {
    return CreateValue(target, TweenGetterOf<T>(std::move(getter)),
                       TweenSetter::Of<T>(std::move(setter)), TweenValue::Of(end), duration);
  }
  static TweenHandle CreateValue(const Object& target, TweenGetter getter, TweenSetter setter,
                                 TweenValue end, float duration);
  static TweenHandle CreateShake(const Object& target, TweenGetter getter, TweenSetter setter,
                                 float duration, Vector3 strength, int vibrato, float randomness,
                                 bool snap, bool fade_out);
  static TweenHandle CreatePunch(const Object& target, TweenGetter getter, TweenSetter setter,
                                 PunchMotion punch, float duration, bool snap);
};

}  // namespace Engine
