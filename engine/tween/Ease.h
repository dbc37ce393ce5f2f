/*
 * Turns an easing kind and a time fraction into a value fraction. ApplyEase is the entry point: it
 * settles both ends itself and hands the rest to Curve, whose switch picks the formula. In the
 * power and bounce families the Out curve is the In curve mirrored, 1 - In(1 - t), and InOut joins
 * a half-size In to a half-size Out at t = 0.5.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

// How a tween's progress (0..1 in time) maps onto its value (0..1, back and elastic overshoot).
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The curves behind ApplyEase, the usual easing equations, inside (0, 1).
namespace EaseCurves {

constexpr float kPi = std::numbers::pi_v<float>;
// With this value InBack dips to about -0.1 before it rises.
constexpr float kBack = 1.70158f;
// About 2.595. InOutBack halves its curve, and the larger factor keeps the overshoot near 0.1 all
// the same.
constexpr float kBackInOut = kBack * 1.525f;

// Multiplies n - 1 times, so n must be at least 1; an n of 0 would return t, not 1.
inline float Power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

inline float In(float t, int n) {
  return Power(t, n);
}
inline float Out(float t, int n) {
  return 1 - Power(1 - t, n);
}
inline float InOut(float t, int n) {
  // For n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Four parabolas that meet at 1. Since n is d * d, the first reaches 1 at t = 1 / d, where the
// second gives 0.25 + 0.75 = 1. The added constants are the low points of ever shallower rebounds,
// so changing one number alone breaks the joins.
inline float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
  if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
  return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

// A sine with a period of 0.3 in t under a growing exponential. The 10.75 makes the sine -1 at t =
// 1, so the curve arrives at 1.
inline float InElastic(float t) {
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}

// At t = 0.5 the sine is -1 and both branches give 0.5, so the halves join.
inline float InOutElastic(float t) {
  const float wave = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
  return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(-20 * t + 10) * wave / 2 + 1;
}

inline float InOutBack(float t) {
  const float u = 2 * t;
  return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                  : ((u - 2) * (u - 2) * ((kBackInOut + 1) * (u - 2) + kBackInOut) + 2) / 2;
}

[[gnu::always_inline]] inline float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad:
      return In(t, 2);
    case Ease::OutQuad:
      return Out(t, 2);
    case Ease::InOutQuad:
      return InOut(t, 2);
    case Ease::InCubic:
      return In(t, 3);
    case Ease::OutCubic:
      return Out(t, 3);
    case Ease::InOutCubic:
      return InOut(t, 3);
    case Ease::InQuart:
      return In(t, 4);
    case Ease::OutQuart:
      return Out(t, 4);
    case Ease::InOutQuart:
      return InOut(t, 4);
    case Ease::InQuint:
      return In(t, 5);
    case Ease::OutQuint:
      return Out(t, 5);
    case Ease::InOutQuint:
      return InOut(t, 5);
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      // The root needs t within 0..1; beyond that its argument turns negative.
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 + (kBack + 1) * Power(t - 1, 3) + kBack * (t - 1) * (t - 1);
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return 1 - InElastic(1 - t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is no named ease, which then runs linearly.
  return t;
}

}  // namespace EaseCurves

// Exactly 0 at t <= 0 and exactly 1 at t >= 1 for every ease, so tweens land on their values.
// Every tween evaluates it every frame, so it is inlined into the update loop.
[[gnu::always_inline]] inline float ApplyEase(Ease ease, float t) {
  // The formulas alone can miss the ends: InExpo at t = 0 would be 2^-10, about 0.001.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return EaseCurves::Curve(ease, t);
}

}  // namespace Engine
