#pragma once

namespace Engine {

// What an animation track keys on its target object.
enum class TrackProperty {
  LocalPosition,
  LocalEuler,  // degrees
  LocalScale,
  Color,  // of the target's sprite renderer
  Alpha,  // of the same colour; wins over a colour track's alpha
  Sprite,
  Active,
};

// Sprites and active flags jump from key to key; the other properties blend.
constexpr bool IsStepped(TrackProperty property) {
  return property == TrackProperty::Sprite || property == TrackProperty::Active;
}

constexpr bool NeedsSpriteRenderer(TrackProperty property) {
  return property == TrackProperty::Color || property == TrackProperty::Alpha ||
         property == TrackProperty::Sprite;
}

}  // namespace Engine
