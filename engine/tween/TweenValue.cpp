/*
 * Does per-component arithmetic on tweened values; components a type does not use stay zero.
 */
#include "engine/tween/TweenValue.h"

#include <cmath>

namespace Engine {

TweenValue TweenValue::operator+(const TweenValue& o) const {
  TweenValue r;
  for (std::size_t i = 0; i < 4; ++i) r.v[i] = v[i] + o.v[i];
  return r;
}

TweenValue TweenValue::operator-(const TweenValue& o) const {
  TweenValue r;
  for (std::size_t i = 0; i < 4; ++i) r.v[i] = v[i] - o.v[i];
  return r;
}

TweenValue TweenValue::Rounded() const {
  TweenValue r;
  for (std::size_t i = 0; i < 4; ++i) r.v[i] = std::round(v[i]);
  return r;
}

// From 350 to 10 the difference is -340, which rounds to -1 turn, so the result is -10.
TweenValue TweenValue::NearestTurn(const TweenValue& from, const TweenValue& to) {
  TweenValue r;
  for (std::size_t i = 0; i < 4; ++i)
    r.v[i] = from.v[i] + 360 * std::round((to.v[i] - from.v[i]) / 360);
  return r;
}

// The getter's return type picks the matching Of overload.
TweenValue Read(const TweenGetter& getter) {
  return std::visit([](const auto& get) { return TweenValue::Of(get()); }, getter);
}

}  // namespace Engine
