#pragma once
#include <array>
#include <functional>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

template <class T>
using TweenGetterOf = std::function<T()>;

// Every tweened type as up to four floats, so one interpolation serves floats, vectors and colours.
struct TweenValue {
  std::array<float, 4> v{};

  static TweenValue Of(float x) { return {{x, 0, 0, 0}}; }
  static TweenValue Of(Vector2 x) { return {{x.x, x.y, 0, 0}}; }
  static TweenValue Of(Vector3 x) { return {{x.x, x.y, x.z, 0}}; }
  static TweenValue Of(Color x) { return {{x.r, x.g, x.b, x.a}}; }
  template <class T>
  T As() const;

  // Exact at both ends (t = 0 gives a, t = 1 gives b), unlike a + (b - a) * t.
  static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
    TweenValue r;
    for (std::size_t i = 0; i < 4; ++i) r.v[i] = a.v[i] * (1 - t) + b.v[i] * t;
    return r;
  }
  TweenValue operator+(const TweenValue& o) const;
  TweenValue operator-(const TweenValue& o) const;
  TweenValue Rounded() const;
  // `from` moved by whole turns to lie within half a turn of `to`, per component (degrees).
  static TweenValue NearestTurn(const TweenValue& from, const TweenValue& to);
};

template <>
inline float TweenValue::As<float>() const {
  return v[0];
}
template <>
inline Vector2 TweenValue::As<Vector2>() const {
  return {v[0], v[1]};
}
template <>
inline Vector3 TweenValue::As<Vector3>() const {
  return {v[0], v[1], v[2]};
}
template <>
inline Color TweenValue::As<Color>() const {
  return {v[0], v[1], v[2], v[3]};
}

// How a tween reads its property when it starts; the alternative in use is the value's type.
using TweenGetter = std::variant<TweenGetterOf<float>, TweenGetterOf<Vector2>,
                                 TweenGetterOf<Vector3>, TweenGetterOf<Color>>;

TweenValue Read(const TweenGetter& getter);

}  // namespace Engine
