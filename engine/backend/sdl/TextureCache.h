#pragma once
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace Engine {

// Sprite textures by texture id, loaded from the TextureRegistry's files the first time they are
// drawn. SVG files are rasterised for the current scale and again when it changes by more than
// a quarter; PNG files are loaded as they are. A file that cannot be loaded is reported once and
// draws nothing.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr for kNoTexture (solid colour); nothing when the id cannot be drawn. `scale` is
  // output pixels per authored pixel of the sprite.
  std::optional<SDL_Texture*> Get(TextureId id, float scale);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    float scale = 0;
    bool vector = false;
    bool failed = false;
  };

  void Load(TextureId id, Entry& entry, float scale);

  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;  // by id - 1
};

}  // namespace Engine
