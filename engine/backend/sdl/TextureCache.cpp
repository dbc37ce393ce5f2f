#include "engine/backend/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/TextureRegistry.h"

namespace Engine {
namespace {

bool NeedsRaster(float had, float wanted) {
  return had <= 0 || std::fabs(wanted / had - 1.0f) > 0.25f;
}

// Clamped as a float: an int conversion of an out-of-range product is undefined.
int Side(float authored, float scale) {
  const float side = std::clamp(authored * scale, 1.0f, float(TextureRegistry::kMaxSide));
  return static_cast<int>(std::lround(side));
}

SDL_Surface* LoadSurface(const TextureRegistry::Entry& file, bool vector, float scale) {
  if (!vector) return IMG_Load(file.file.c_str());
  SDL_RWops* source = SDL_RWFromFile(file.file.c_str(), "rb");
  if (!source) return nullptr;
  SDL_Surface* surface =
      IMG_LoadSizedSVG_RW(source, Side(file.pixel_size.x, scale), Side(file.pixel_size.y, scale));
  SDL_RWclose(source);
  return surface;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  IMG_Init(IMG_INIT_PNG);
}

TextureCache::~TextureCache() {
  for (Entry& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  IMG_Quit();
}

void TextureCache::Load(TextureId id, Entry& entry, float scale) {
  const TextureRegistry::Entry* file = TextureRegistry::Find(id);
  if (!file) {
    Log::Error("No image file is registered for texture " + std::to_string(id));
    entry.failed = true;
    return;
  }
  if (!TextureRegistry::Fits(file->pixel_size)) {
    Log::Error("The image " + file->file.string() +
               " is refused: its size is not above 0 and at most " +
               std::to_string(TextureRegistry::kMaxSide) + " pixels a side");
    entry.failed = true;
    return;
  }
  entry.vector = file->file.extension() == ".svg";
  SDL_Surface* surface = LoadSurface(*file, entry.vector, scale);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("Cannot load the image " + file->file.string() + ": " + IMG_GetError());
    entry.failed = true;
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = texture;
  entry.scale = scale;
}

std::optional<SDL_Texture*> TextureCache::Get(TextureId id, float scale) {
  if (id == kNoTexture) return nullptr;
  if (entries_.size() < id) entries_.resize(id);
  Entry& entry = entries_[id - 1];
  if (entry.failed) return std::nullopt;
  if (!entry.texture || (entry.vector && NeedsRaster(entry.scale, scale))) Load(id, entry, scale);
  if (!entry.texture) return std::nullopt;
  return entry.texture;
}

}  // namespace Engine
