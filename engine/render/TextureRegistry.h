#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace Engine {

// The image files behind texture ids. Backends load a file the first time its id is drawn.
class TextureRegistry {
 public:
  // The largest side, in pixels, of an image a backend is asked to make; larger ones are refused.
  static constexpr int kMaxSide = 4096;
  // Whether both sides are above 0 and at most kMaxSide (false for NaN).
  static bool Fits(Vector2 pixel_size);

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
