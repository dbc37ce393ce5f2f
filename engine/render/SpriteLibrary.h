#pragma once
#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine {

// Sprites by name ("Characters/Flumo/body" is assets/Sprites/Characters/Flumo/body.svg or .png).
// Sizes are the file's pixel size at 100 pixels per world unit; pivots come from
// assets/Sprites/pivots.json (centre when not listed or not [x, y]). A sprite whose size is not
// above 0 and at most TextureRegistry::kMaxSide a side is refused and acts as missing.
class SpriteLibrary {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // nullptr (and one error line per name, naming the file) when there is no such file or it
  // cannot be used.
  static const Sprite* Get(std::string_view name);
  static void Clear();
};

}  // namespace Engine
