#include "engine/backend/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/TextureRegistry.h"

namespace Engine {
namespace {

// Draws in a row at one new size before a sprite is rasterised again for a small change: a
// sprite in a tween passes through sizes it does not keep. Once a sprite has had as many
// rasters as it keeps, it is one that keeps changing size (a pulsing button holds its turning
// sizes for a few draws each cycle): then a size smaller than a raster it has is scaled down
// from that one until it rests for a second, instead of being rasterised every cycle.
constexpr int kSettleDraws = 8;
constexpr int kRestDraws = 60;
// Frames without a size in waiting after which its count starts again.
constexpr long kPendingGapFrames = 30;
// Sizes kept per sprite: one picture may show in a few places at different sizes.
constexpr std::size_t kMaxRasters = 4;
// Frames a raster is kept without being drawn, and how often that is checked.
constexpr long kKeepFrames = 180;
constexpr long kSweepEvery = 60;
// Rasters up to this many pixels stay until their scene unloads: a blink or a mouth shown now
// and then would otherwise be rasterised again each time, for little memory.
constexpr long kSmallPixels = 128 * 128;

bool FarFrom(int had, int wanted) {
  return std::abs(wanted - had) * 4 > had;
}

bool Covers(SDL_Point raster, SDL_Point size) {
  return raster.x >= size.x && raster.y >= size.y && !FarFrom(raster.x, size.x) &&
         !FarFrom(raster.y, size.y);
}

// Clamped as a float: an int conversion of an out-of-range product is undefined.
int Side(float side) {
  return static_cast<int>(std::lround(std::clamp(side, 1.0f, float(TextureRegistry::kMaxSide))));
}

// The output's channel order with alpha: blending then needs no swap of red and blue.
Uint32 NativeFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 output = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  if (output == SDL_PIXELFORMAT_BGR888 || output == SDL_PIXELFORMAT_ABGR8888)
    return SDL_PIXELFORMAT_ABGR8888;
  return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Surface* LoadSurface(const TextureRegistry::Entry& file, bool vector, SDL_Point size) {
  if (!vector) return IMG_Load(file.file.c_str());
  SDL_RWops* source = SDL_RWFromFile(file.file.c_str(), "rb");
  if (!source) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.x, size.y);
  SDL_RWclose(source);
  return surface;
}

// In `format`, which has alpha as its top byte.
bool Opaque(const SDL_Surface& surface, const SDL_Rect& area) {
  for (int y = area.y; y < area.y + area.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = area.x; x < area.x + area.w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

// Mirrors the `area` of a surface in `format` in place.
void Mirror(SDL_Surface& surface, const SDL_Rect& area, int flip) {
  auto row = [&](int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
  };
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = area.y; y < area.y + area.h; ++y)
      std::reverse(row(y) + area.x, row(y) + area.x + area.w);
  if (flip & SDL_FLIP_VERTICAL)
    for (int top = area.y, bottom = area.y + area.h - 1; top < bottom; ++top, --bottom)
      std::swap_ranges(row(top) + area.x, row(top) + area.x + area.w, row(bottom) + area.x);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), format_(NativeFormat(renderer)) {
  IMG_Init(IMG_INIT_PNG);
}

TextureCache::~TextureCache() {
  for (Entry& e : entries_)
    for (Raster& r : e.rasters) Destroy(r);
  IMG_Quit();
}

void TextureCache::Destroy(Raster& raster) {
  if (raster.texture) SDL_DestroyTexture(raster.texture);
  if (raster.surface) SDL_FreeSurface(raster.surface);
  for (SDL_Texture* texture : raster.flipped)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Surface* TextureCache::Rasterise(const TextureRegistry::Entry& file, bool vector,
                                     SDL_Point size) {
  SDL_Surface* loaded = LoadSurface(file, vector, size);
  SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, format_, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!surface) {
    Log::Error("Cannot load the image " + file.file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  if (!vector || (surface->w >= size.x && surface->h >= size.y)) return surface;
  // The rasteriser keeps the file's proportions, so a size of others comes out a pixel short on
  // one side: stretched once here, the sprite is still copied 1:1 every frame.
  SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format_);
  if (exact && SDL_SoftStretchLinear(surface, nullptr, exact, nullptr) == 0) {
    SDL_FreeSurface(surface);
    return exact;
  }
  if (exact) SDL_FreeSurface(exact);
  return surface;
}

SDL_Texture* TextureCache::Flipped(TextureId id, Raster& raster, int flip) {
  SDL_Texture*& texture = raster.flipped[flip - 1];
  if (texture) return texture;
  const TextureRegistry::Entry* file = TextureRegistry::Find(id);
  const bool vector = file && file->file.extension() == ".svg";
  SDL_Surface* surface = file ? Rasterise(*file, vector, raster.size) : nullptr;
  if (!surface) return nullptr;
  Mirror(*surface, raster.source, flip);
  texture = Upload(*file, surface);
  SDL_FreeSurface(surface);
  if (texture) ++rasterised_;
  return texture;
}

TextureCache::Raster* TextureCache::Load(TextureId id, Entry& entry, SDL_Point size,
                                         bool as_pixels) {
  const TextureRegistry::Entry* file = TextureRegistry::Find(id);
  if (!file) {
    Log::Error("No image file is registered for texture " + std::to_string(id));
    entry.failed = true;
    return nullptr;
  }
  if (!TextureRegistry::Fits(file->pixel_size)) {
    Log::Error("The image " + file->file.string() +
               " is refused: its size is not above 0 and at most " +
               std::to_string(TextureRegistry::kMaxSide) + " pixels a side");
    entry.failed = true;
    return nullptr;
  }
  entry.vector = file->file.extension() == ".svg";
  SDL_Surface* surface = Rasterise(*file, entry.vector, size);
  Raster raster;
  raster.texture = surface && !as_pixels ? Upload(*file, surface) : nullptr;
  if (!surface || (!as_pixels && !raster.texture)) {
    if (surface) SDL_FreeSurface(surface);
    entry.failed = true;
    return nullptr;
  }
  ++rasterised_;
  ++entry.made;
  // The rasteriser keeps the file's proportions and rounds up: a pixel more is left out.
  const bool asked = entry.vector;
  raster.source = {0, 0, asked ? std::min(size.x, surface->w) : surface->w,
                   asked ? std::min(size.y, surface->h) : surface->h};
  raster.size = asked ? size : SDL_Point{surface->w, surface->h};
  raster.opaque = Opaque(*surface, raster.source);
  if (as_pixels)
    raster.surface = surface;
  else
    SDL_FreeSurface(surface);
  entry.pending_draws = 0;
  if (entry.rasters.size() < kMaxRasters) return &entry.rasters.emplace_back(raster);
  Raster& victim = *Redundant(entry, raster.size);
  Destroy(victim);
  victim = raster;
  return &victim;
}

// Full: the raster with the nearest two neighbours in size (the new one among them) makes way,
// the one drawn longest ago among equals. A sprite that swings between two sizes keeps both ends,
// where dropping the one drawn longest ago would drop each end in turn at every swing.
TextureCache::Raster* TextureCache::Redundant(Entry& entry, SDL_Point incoming) {
  auto apart = [](SDL_Point a, SDL_Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };
  Raster* victim = nullptr;
  int victim_gaps = 0;
  for (Raster& raster : entry.rasters) {
    int nearest = apart(raster.size, incoming), second = std::numeric_limits<int>::max();
    for (const Raster& other : entry.rasters) {
      if (&other == &raster) continue;
      const int gap = apart(raster.size, other.size);
      second = std::min(second, std::max(nearest, gap));
      nearest = std::min(nearest, gap);
    }
    const int gaps = nearest + second;
    if (!victim || gaps < victim_gaps ||
        (gaps == victim_gaps && raster.last_used < victim->last_used))
      victim = &raster, victim_gaps = gaps;
  }
  return victim;
}

SDL_Texture* TextureCache::Upload(const TextureRegistry::Entry& file, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) {
    Log::Error("Cannot load the image " + file.file.string() + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

bool TextureCache::Small(const Raster& raster) {
  return static_cast<long>(raster.size.x) * raster.size.y <= kSmallPixels;
}

bool TextureCache::Resizing(const Entry& entry) {
  return entry.made >= static_cast<long>(kMaxRasters);
}

// The raster closest to `size`, the only one of a picture file; for a sprite that keeps
// changing size, the smallest near one that is at least as large, so that it is scaled down.
TextureCache::Raster* TextureCache::Nearest(Entry& entry, SDL_Point size) {
  Raster* best = nullptr;
  int best_distance = 0;
  bool best_covers = false;
  for (Raster& raster : entry.rasters) {
    const int distance = std::abs(raster.size.x - size.x) + std::abs(raster.size.y - size.y);
    const bool covers = Resizing(entry) && Covers(raster.size, size);
    if (!best || covers > best_covers || (covers == best_covers && distance < best_distance))
      best = &raster, best_distance = distance, best_covers = covers;
  }
  return best;
}

bool TextureCache::NeedsRaster(Entry& entry, const Raster& nearest, SDL_Point size) const {
  if (!entry.vector || (size.x == nearest.size.x && size.y == nearest.size.y)) return false;
  if (FarFrom(nearest.size.x, size.x) || FarFrom(nearest.size.y, size.y)) return true;
  // Other sizes may come between (drawn in other places, or a size jittering by a pixel), a long
  // while may not: a size passed on each side of a rest is not one it rests at.
  const bool same = size.x == entry.pending.x && size.y == entry.pending.y &&
                    frame_ - entry.pending_frame <= kPendingGapFrames;
  entry.pending = size;
  entry.pending_frame = frame_;
  entry.pending_draws = same ? entry.pending_draws + 1 : 1;
  const bool scaled_down = Resizing(entry) && Covers(nearest.size, size);
  return entry.pending_draws >= (scaled_down ? kRestDraws : kSettleDraws);
}

TextureCache::Raster* TextureCache::Find(TextureId id, SDL_Point size, bool as_pixels) {
  if (entries_.size() < id) entries_.resize(id);
  Entry& entry = entries_[id - 1];
  if (entry.failed) return nullptr;
  const SDL_Point side{Side(static_cast<float>(size.x)), Side(static_cast<float>(size.y))};
  Raster* raster = Nearest(entry, side);
  if (!raster || NeedsRaster(entry, *raster, side)) raster = Load(id, entry, side, as_pixels);
  if (!raster) return nullptr;
  raster->last_used = ++draws_;
  raster->last_frame = frame_;
  return raster;
}

// Reported once already: drawn no more.
std::nullopt_t TextureCache::Failed(TextureId id) {
  entries_[id - 1].failed = true;
  return std::nullopt;
}

std::optional<TextureCache::Sprite> TextureCache::Get(TextureId id, SDL_Point size, int flip) {
  if (id == kNoTexture) return Sprite{};
  Raster* raster = Find(id, size, false);
  if (!raster) return std::nullopt;
  // A raster made as pixels gets its texture when it is first copied.
  if (!raster->texture && raster->surface) {
    raster->texture = Upload(*TextureRegistry::Find(id), raster->surface);
    if (!raster->texture) return Failed(id);
  }
  flip &= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
  SDL_Texture* texture = flip ? Flipped(id, *raster, flip) : raster->texture;
  if (!texture) return std::nullopt;
  return Sprite{texture, raster->source, raster->opaque};
}

void TextureCache::KeepOnly(const DrawList& list) {
  for (Entry& entry : entries_) entry.listed = false;
  for (const DrawCommand& command : list.Commands())
    if (command.kind == DrawCommand::Kind::Triangles && command.texture != kNoTexture &&
        command.texture <= entries_.size())
      entries_[command.texture - 1].listed = true;
  for (Entry& entry : entries_) {
    if (entry.listed) continue;
    for (Raster& raster : entry.rasters) Destroy(raster);
    entry.rasters.clear();
    entry.pending_draws = 0;
  }
}

std::optional<TextureCache::Sprite> TextureCache::Pixels(TextureId id, SDL_Point size) {
  if (id == kNoTexture) return std::nullopt;
  Raster* raster = Find(id, size, true);
  if (!raster) return std::nullopt;
  if (!raster->surface) {
    raster->surface = Rasterise(*TextureRegistry::Find(id), entries_[id - 1].vector, raster->size);
    if (!raster->surface) return Failed(id);
    ++rasterised_;
  }
  return Sprite{nullptr, raster->source, raster->opaque, raster->surface};
}

void TextureCache::Sweep(long frame) {
  frame_ = frame;
  if (frame % kSweepEvery != 0) return;
  for (Entry& entry : entries_)
    std::erase_if(entry.rasters, [&](Raster& raster) {
      if (frame - raster.last_frame <= kKeepFrames || Small(raster)) return false;
      Destroy(raster);
      return true;
    });
}

}  // namespace Engine
