#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace Engine {

// The image files behind texture ids. Backends load a file the first time its id is drawn.
class TextureRegistry {
 public:
  struct Entry {
    std::filesystem::path file;
    Vector2 pixel_size;
  };

  static TextureId Add(std::filesystem::path file, Vector2 pixel_size);
  // nullptr for kNoTexture or an unknown id.
  static const Entry* Find(TextureId id);
  static std::size_t Count();
};

}  // namespace Engine
