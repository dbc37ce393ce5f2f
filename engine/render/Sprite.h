#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace Engine {

// An image asset as the scene uses it: its texture, its size in world units and its pivot
// (normalised, origin at the bottom left).
struct Sprite {
  std::string name;
  TextureId texture = kNoTexture;
  Vector2 size{1, 1};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 pixel_size{100, 100};  // as authored
};

}  // namespace Engine
