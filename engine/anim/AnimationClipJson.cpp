/*
 * Reads a clip from JSON by feeding an AnimationClipBuilder track by track and key by key. Each
 * helper returns an empty optional or false when its part does not fit, and the caller then drops
 * the smallest unit it can: a bad key leaves its track, a bad track leaves the clip. Only a
 * missing or unusable name gives up the whole clip.
 */
#include "engine/anim/AnimationClipJson.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipBuilder.h"

namespace Engine {
namespace {

// The property names accepted in JSON, matched exactly and with case. A property that is not
// listed here cannot be read, and a new one also needs its case in AddValue.
constexpr std::pair<std::string_view, TrackProperty> kProperties[] = {
    {"position", TrackProperty::LocalPosition},
    {"euler", TrackProperty::LocalEuler},
    {"scale", TrackProperty::LocalScale},
    {"color", TrackProperty::Color},
    {"alpha", TrackProperty::Alpha},
    {"sprite", TrackProperty::Sprite},
    {"active", TrackProperty::Active},
};

// Between `min` and `max` numbers, or none with a warning.
std::optional<std::vector<float>> Numbers(const JsonPlace& value, std::size_t min,
                                          std::size_t max) {
  // A value that is no list of numbers also ends in none, but the warning below is for a wrong
  // count. Its "min or max" wording fits because the callers pass neighbouring counts, 2 and 3 or
  // 3 and 4.
  auto numbers = value.As<std::vector<float>>();
  if (numbers && numbers->size() >= min && numbers->size() <= max) return numbers;
  if (numbers)
    value.Warn("has " + std::to_string(numbers->size()) + " numbers, not " + std::to_string(min) +
               " or " + std::to_string(max));
  return std::nullopt;
}

// The caller chooses the missing z because the neutral value differs: [2, 2] as a scale becomes
// (2, 2, 1), while as a position it becomes (2, 2, 0).
std::optional<Vector3> VectorOf(const JsonPlace& value, float missing_z) {
  const auto v = Numbers(value, 2, 3);
  if (!v) return std::nullopt;
  return Vector3{(*v)[0], (*v)[1], v->size() == 3 ? (*v)[2] : missing_z};
}

std::optional<Color> ColorOf(const JsonPlace& value) {
  const auto v = Numbers(value, 3, 4);
  if (!v) return std::nullopt;
  // Without a fourth number the colour is opaque.
  return Color{(*v)[0], (*v)[1], (*v)[2], v->size() == 4 ? (*v)[3] : 1.0f};
}

std::optional<TrackProperty> PropertyOf(const JsonPlace& value) {
  const auto name = value.As<std::string>();
  if (!name) return std::nullopt;
  for (const auto& [text, property] : kProperties)
    if (*name == text) return property;
  value.Warn("unknown property \"" + *name + "\"");
  return std::nullopt;
}

// An unknown name costs only the easing, not the key: it warns and falls back to linear.
Interpolation InterpolationOf(const JsonPlace& key) {
  const std::string name = key.Get<std::string>("interpolation", "linear");
  if (name == "smooth") return Interpolation::Smooth;
  if (name != "linear") key.Warn("unknown interpolation \"" + name + "\", linear used");
  return Interpolation::Linear;
}

// False, with a warning, when the value does not fit the property.
bool AddValue(AnimationClipBuilder& clip, const std::string& path, TrackProperty property,
              float time, const JsonPlace& value, Interpolation ease) {
  switch (property) {
    case TrackProperty::LocalPosition:
    case TrackProperty::LocalEuler:
    case TrackProperty::LocalScale: {
      // The three vector properties share one parse; only the default z and the builder call
      // differ.
      const auto v = VectorOf(value, property == TrackProperty::LocalScale ? 1.0f : 0.0f);
      if (!v) return false;
      if (property == TrackProperty::LocalPosition) clip.Position(path, time, *v, ease);
      if (property == TrackProperty::LocalEuler) clip.Euler(path, time, *v, ease);
      if (property == TrackProperty::LocalScale) clip.Scale(path, time, *v, ease);
      return true;
    }
    case TrackProperty::Color: {
      const auto color = ColorOf(value);
      if (color) clip.Tint(path, time, *color, ease);
      return color.has_value();
    }
    case TrackProperty::Alpha: {
      const auto alpha = value.As<float>();
      if (alpha) clip.Alpha(path, time, *alpha, ease);
      return alpha.has_value();
    }
    // Sprite and active keys take no easing, so `ease` is dropped for them.
    case TrackProperty::Sprite: {
      const auto sprite = value.As<std::string>();
      if (sprite) clip.Sprite(path, time, *sprite);
      return sprite.has_value();
    }
    case TrackProperty::Active: {
      const auto active = value.As<bool>();
      if (active) clip.Active(path, time, *active);
      return active.has_value();
    }
  }
  return false;
}

void AddKey(AnimationClipBuilder& clip, const std::string& path, TrackProperty property,
            const JsonPlace& key) {
  if (!key.CheckObject()) return;
  const auto time_member = key.Require("time");
  const auto time = time_member ? time_member->As<float>() : std::nullopt;
  const auto value = key.Require("value");
  // The tests run left to right, so the value is read only once time and value are both there. One
  // warning here covers every way the key can fail, after any more exact one from the helpers.
  if (!time || !value || !AddValue(clip, path, property, *time, *value, InterpolationOf(key)))
    key.Warn("key skipped");
}

void AddTrack(AnimationClipBuilder& clip, const JsonPlace& track) {
  if (!track.CheckObject()) return;
  const std::string path = track.Get<std::string>("path", "");
  const auto property_member = track.Require("property");
  const auto property = property_member ? PropertyOf(*property_member) : std::nullopt;
  const auto keys_member = track.Require("keys");
  const auto keys = keys_member ? keys_member->Elements() : std::nullopt;
  // Both members are looked up before this test, so a bad property does not keep the keys from
  // being examined too.
  if (!property || !keys) {
    track.Warn("track skipped");
    return;
  }
  for (const JsonPlace& key : *keys) AddKey(clip, path, *property, key);
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClipJson::Read(const JsonPlace& clip) {
  // Members are asked for only once the place is known to be an object.
  const auto name_member = clip.CheckObject() ? clip.Require("name") : std::nullopt;
  const auto name = name_member ? name_member->As<std::string>() : std::nullopt;
  if (!name) {
    clip.Warn("no clip without a name");
    return nullptr;
  }
  AnimationClipBuilder builder(*name);
  // A length that is not a number leaves the builder's unset, so the last key decides.
  if (const auto length = clip.Find("length")) {
    if (const auto seconds = length->As<float>()) builder.Length(*seconds);
  }
  builder.Loop(clip.Get<bool>("loop", false));
  // Without usable tracks the clip is still built, empty, with the given length or 0.
  if (const auto tracks_member = clip.Require("tracks")) {
    if (const auto tracks = tracks_member->Elements())
      for (const JsonPlace& track : *tracks) AddTrack(builder, track);
  }
  return builder.Build();
}

}  // namespace Engine
