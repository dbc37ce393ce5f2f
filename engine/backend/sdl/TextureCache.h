#pragma once
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace Engine {

// Sprite textures by texture id, loaded from the TextureRegistry's files the first time they are
// drawn, in the output's own pixel order so drawing them never swaps channels. SVG files are
// rasterised at the size they are drawn: again at once when it changes by more than a quarter,
// and after it has held still a few draws for a smaller change, so a sprite that rests is copied
// 1:1. PNG files are loaded as they are. A file that cannot be loaded is reported once and draws
// nothing.
class TextureCache {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;  // nullptr: solid colour
    SDL_Rect source{0, 0, 0, 0};     // the part of the texture that is the sprite
    bool opaque = false;             // every pixel fully covers what is behind it
  };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite for a draw `size` output pixels large; nothing when the id cannot be drawn.
  std::optional<Sprite> Get(TextureId id, SDL_Point size);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Point size{0, 0};  // as asked for
    SDL_Rect source{0, 0, 0, 0};
    SDL_Point pending{0, 0};  // a nearby size asked for `pending_draws` draws in a row
    int pending_draws = 0;
    bool opaque = false;
    bool vector = false;
    bool failed = false;
  };

  bool NeedsRaster(Entry& entry, SDL_Point size);
  void Load(TextureId id, Entry& entry, SDL_Point size);

  SDL_Renderer* renderer_;
  Uint32 format_;
  std::vector<Entry> entries_;  // by id - 1
};

}  // namespace Engine
