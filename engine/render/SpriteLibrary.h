#pragma once
#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine {

// Sprites by name ("Characters/Flumo/body" is assets/Sprites/Characters/Flumo/body.svg or .png).
// Sizes are the file's pixel size at 100 pixels per world unit; pivots come from
// assets/Sprites/pivots.json (centre when not listed).
class SpriteLibrary {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // nullptr (and one error line per name) when there is no such file.
  static const Sprite* Get(std::string_view name);
  static void Clear();
};

}  // namespace Engine
