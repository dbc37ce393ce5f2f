#include "engine/anim/AnimationClipJson.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

using nlohmann::json;

struct BadClip : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr std::pair<std::string_view, TrackProperty> kProperties[] = {
    {"position", TrackProperty::LocalPosition},
    {"euler", TrackProperty::LocalEuler},
    {"scale", TrackProperty::LocalScale},
    {"color", TrackProperty::Color},
    {"alpha", TrackProperty::Alpha},
    {"sprite", TrackProperty::Sprite},
    {"active", TrackProperty::Active},
};

const json& Member(const json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) throw BadClip(std::string("no \"") + name + "\" in " + object.dump());
  return *it;
}

const json& Expect(const json& value, bool ok, const char* kind) {
  if (!ok) throw BadClip(value.dump() + " is not " + kind);
  return value;
}

float Number(const json& value) {
  return Expect(value, value.is_number(), "a number").get<float>();
}

const std::string& Text(const json& value) {
  return Expect(value, value.is_string(), "a string").get_ref<const std::string&>();
}

bool Flag(const json& value) {
  return Expect(value, value.is_boolean(), "a bool").get<bool>();
}

const json& Numbers(const json& value, std::size_t min, std::size_t max) {
  const bool ok = value.is_array() && value.size() >= min && value.size() <= max;
  return Expect(value, ok, min == 2 ? "2 or 3 numbers" : "3 or 4 numbers");
}

Vector3 VectorOf(const json& value, float missing_z) {
  const json& v = Numbers(value, 2, 3);
  return {Number(v[0]), Number(v[1]), v.size() == 3 ? Number(v[2]) : missing_z};
}

Color ColorOf(const json& value) {
  const json& v = Numbers(value, 3, 4);
  return {Number(v[0]), Number(v[1]), Number(v[2]), v.size() == 4 ? Number(v[3]) : 1.0f};
}

TrackProperty PropertyOf(const json& value) {
  const std::string& name = Text(value);
  for (const auto& [text, property] : kProperties)
    if (name == text) return property;
  throw BadClip("unknown property \"" + name + "\"");
}

Interpolation InterpolationOf(const json& key) {
  const auto it = key.find("interpolation");
  if (it == key.end() || Text(*it) == "linear") return Interpolation::Linear;
  if (Text(*it) == "smooth") return Interpolation::Smooth;
  throw BadClip("unknown interpolation " + it->dump());
}

void AddKey(AnimationClipBuilder& clip, const std::string& path, TrackProperty property,
            const json& key) {
  const float time = Number(Member(key, "time"));
  const json& value = Member(key, "value");
  const Interpolation ease = InterpolationOf(key);
  switch (property) {
    case TrackProperty::LocalPosition:
      clip.Position(path, time, VectorOf(value, 0), ease);
      break;
    case TrackProperty::LocalEuler:
      clip.Euler(path, time, VectorOf(value, 0), ease);
      break;
    case TrackProperty::LocalScale:
      clip.Scale(path, time, VectorOf(value, 1), ease);
      break;
    case TrackProperty::Color:
      clip.Tint(path, time, ColorOf(value), ease);
      break;
    case TrackProperty::Alpha:
      clip.Alpha(path, time, Number(value), ease);
      break;
    case TrackProperty::Sprite:
      clip.Sprite(path, time, Text(value));
      break;
    case TrackProperty::Active:
      clip.Active(path, time, Flag(value));
      break;
  }
}

void AddTrack(AnimationClipBuilder& clip, const json& track) {
  Expect(track, track.is_object(), "a track");
  const auto path = track.find("path");
  const std::string name = path == track.end() ? std::string() : Text(*path);
  const TrackProperty property = PropertyOf(Member(track, "property"));
  const json& keys = Member(track, "keys");
  for (const json& key : Expect(keys, keys.is_array(), "a list of keys"))
    AddKey(clip, name, property, Expect(key, key.is_object(), "a key"));
}

std::shared_ptr<const AnimationClip> ReadClip(const json& value) {
  Expect(value, value.is_object(), "a clip");
  AnimationClipBuilder clip(Text(Member(value, "name")));
  if (const auto length = value.find("length"); length != value.end()) clip.Length(Number(*length));
  if (const auto loop = value.find("loop"); loop != value.end()) clip.Loop(Flag(*loop));
  const json& tracks = Member(value, "tracks");
  for (const json& track : Expect(tracks, tracks.is_array(), "a list of tracks"))
    AddTrack(clip, track);
  return clip.Build();
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClipJson::Read(const json& clip) {
  try {
    return ReadClip(clip);
  } catch (const BadClip& e) {
    Log::Error(std::string("Animation clip not read: ") + e.what());
    return nullptr;
  }
}

}  // namespace Engine
