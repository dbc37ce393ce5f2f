#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace Engine {

// Reads a clip from JSON:
//   {"name": "blink", "length": 2, "loop": true,
//    "tracks": [{"path": "eyelids_closed", "property": "active",
//                "keys": [{"time": 0, "value": false}, {"time": 1.9, "value": true}]}]}
// Properties: "position", "euler", "scale" (values [x, y] or [x, y, z]; a missing z is 0, or 1
// for a scale), "color" ([r, g, b] or [r, g, b, a]), "alpha" (a number), "sprite" (a sprite
// name), "active" (a bool). A key may ask for "interpolation": "smooth" (default "linear").
// "path" defaults to the animator's own object, "length" to the last key, "loop" to false.
class AnimationClipJson {
 public:
  // None, and an error line saying what is wrong, when the JSON does not describe a clip.
  static std::shared_ptr<const AnimationClip> Read(const nlohmann::json& clip);
};

}  // namespace Engine
