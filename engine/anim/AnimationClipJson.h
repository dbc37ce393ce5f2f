#pragma once
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/format/JsonPlace.h"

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
  // A damaged track or key is skipped and a damaged optional member keeps its default, each
  // with a warning naming the file and the member, so the rest of the clip still plays. Only a
  // clip without a name gives none.
  static std::shared_ptr<const AnimationClip> Read(const JsonPlace& clip);
};

}  // namespace Engine
