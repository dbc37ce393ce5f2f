#pragma once
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/TextureRegistry.h"

namespace Engine {

// Sprite textures by texture id, loaded from the TextureRegistry's files the first time they are
// drawn, in the output's own pixel order so drawing them never swaps channels. SVG files are
// rasterised at the size they are drawn: again at once when it changes by more than a quarter,
// and after it has held still a few draws for a smaller change, so a sprite that rests is copied
// 1:1. A few sizes are kept for a picture shown in several places. PNG files are loaded as they
// are. A mirrored sprite gets a mirrored copy of its raster, made once, so it is a plain copy
// too (the software renderer makes a new surface for every mirrored copy). A file that cannot be
// loaded is reported once and draws nothing.
class TextureCache {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;       // nullptr: solid colour
    SDL_Rect source{0, 0, 0, 0};          // the part of the texture that is the sprite
    bool opaque = false;                  // every pixel fully covers what is behind it
    const SDL_Surface* pixels = nullptr;  // from Pixels(): the raster in memory, in `source`
  };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite for a draw `size` output pixels large, mirrored as `flip` says (SDL_FLIP_*
  // flags); nothing when the id cannot be drawn.
  std::optional<Sprite> Get(TextureId id, SDL_Point size, int flip = SDL_FLIP_NONE);
  // The same raster as pixels in memory (no texture is made for it), for a sprite drawn some
  // other way than a copy.
  std::optional<Sprite> Pixels(TextureId id, SDL_Point size);
  // Once a frame: every few seconds, drops the rasters no draw has used for that long, so a
  // scene left behind gives its pictures back.
  void Sweep(long frame);
  // Drops the rasters of every picture `list` does not draw, before it is drawn: once the world
  // has changed, the pictures it no longer shows go before new ones are made.
  void KeepOnly(const DrawList& list);
  // How many rasters were made so far.
  long Rasterised() const { return rasterised_; }

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;  // made when first copied
    SDL_Surface* surface = nullptr;  // kept when asked for as pixels
    // Mirrored copies by flip flags - 1 (horizontal, vertical, both), made when first drawn.
    SDL_Texture* flipped[3] = {nullptr, nullptr, nullptr};
    SDL_Point size{0, 0};  // as asked for
    SDL_Rect source{0, 0, 0, 0};
    bool opaque = false;
    long last_used = 0;
    long last_frame = 0;  // the frame it was last drawn in
  };
  struct Entry {
    std::vector<Raster> rasters;  // each of another size
    SDL_Point pending{0, 0};      // a nearby size asked for `pending_draws` draws in a row
    int pending_draws = 0;
    long pending_frame = 0;  // when it was last asked for: a long gap breaks the row
    long made = 0;           // rasters made for it so far
    bool vector = false;
    bool failed = false;
    bool listed = false;  // drawn by the list KeepOnly was given
  };

  static bool Resizing(const Entry& entry);
  static bool Small(const Raster& raster);
  static Raster* Nearest(Entry& entry, SDL_Point size);
  bool NeedsRaster(Entry& entry, const Raster& nearest, SDL_Point size) const;
  static Raster* Redundant(Entry& entry, SDL_Point incoming);
  Raster* Load(TextureId id, Entry& entry, SDL_Point size, bool as_pixels);
  Raster* Find(TextureId id, SDL_Point size, bool as_pixels);
  std::nullopt_t Failed(TextureId id);
  // The file rasterised at `size` in the output's format; null, logged, when it cannot be.
  SDL_Surface* Rasterise(const TextureRegistry::Entry& file, bool vector, SDL_Point size);
  SDL_Texture* Flipped(TextureId id, Raster& raster, int flip);
  // A texture of the surface, set up for blending; null, logged, when it cannot be made.
  SDL_Texture* Upload(const TextureRegistry::Entry& file, SDL_Surface* surface);
  static void Destroy(Raster& raster);

  SDL_Renderer* renderer_;
  Uint32 format_;
  std::vector<Entry> entries_;  // by id - 1
  long draws_ = 0;
  long frame_ = 0;
  long rasterised_ = 0;
};

}  // namespace Engine
