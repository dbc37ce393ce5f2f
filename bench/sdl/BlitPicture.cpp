/*
 * Reduces a draw list to plain blits. The constructor turns each command into at most one item,
 * with its rectangle, colour, clip and a texture already scaled to the size it shows, and Draw
 * replays the items in list order. Text items instead point back to their commands and go through
 * the text renderer at each draw. The renderer, the text renderer and the list are borrowed and
 * must outlive the picture, while the textures belong to it. The list's y runs upwards and SDL's
 * downwards, so positions are subtracted from the height.
 */
#include "bench/sdl/BlitPicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/TextRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureRegistry.h"

namespace Bench {
namespace {

// The offscreen window's channel order with alpha.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamps, then rounds to nearest by adding a half before the cast: 0.5 gives 128, and 1 gives
// 255.5, cut to 255.
Uint8 Channel(float c) {
  return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f);
}

// Flips the clip to SDL's top-left origin: with height 720, y 100 and a clip height of 200, the
// top is 420. No value means unclipped.
std::optional<SDL_Rect> ClipOf(const Engine::ClipRect& clip, float height) {
  if (!clip.enabled) return std::nullopt;
  return SDL_Rect{static_cast<int>(std::floor(clip.x)),
                  static_cast<int>(std::floor(height - clip.y - clip.height)),
                  static_cast<int>(std::ceil(clip.width)),
                  static_cast<int>(std::ceil(clip.height))};
}

// The caller frees the surface; null means the file could not be loaded. Only an SVG is rendered
// for the wanted size, other images come at their own size and are scaled by TextureFor.
SDL_Surface* Rasterise(const Engine::TextureRegistry::Entry& file, int width, int height) {
  if (file.file.extension() != ".svg") return IMG_Load(file.file.c_str());
  SDL_RWops* source = SDL_RWFromFile(file.file.c_str(), "rb");
  if (!source) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  // The SVG loader leaves the stream open, so it is closed here, whether or not loading worked.
  SDL_RWclose(source);
  return surface;
}

// In kFormat, alpha is the top byte.
bool Opaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

}  // namespace

struct BlitPicture::Parts {
  struct Item {
    SDL_Texture* texture;  // nullptr: a solid rectangle
    SDL_Rect target;
    SDL_Color color;
    std::optional<SDL_Rect> clip;
    // Set only for text; it points into the list, so the list must not change while the picture
    // lives.
    const Engine::DrawCommand* text;
  };

  Parts(SDL_Renderer* renderer, Engine::TextRenderer& text, const Engine::DrawList& list,
        int height);
  ~Parts();
  SDL_Texture* TextureFor(Engine::TextureId id, int width, int height);
  void Draw();

  SDL_Renderer* renderer_;
  Engine::TextRenderer& text_;
  const Engine::DrawList& list_;
  float height_;
  std::vector<Item> items_;
  // Owns the textures. The size is part of the key, so an image shown at two sizes gets two
  // textures, each copied without scaling.
  std::map<std::tuple<Engine::TextureId, int, int>, SDL_Texture*> textures_;
};

BlitPicture::BlitPicture(SDL_Renderer* renderer, Engine::TextRenderer& text,
                         const Engine::DrawList& list, int height)
    : parts_(std::make_unique<Parts>(renderer, text, list, height)) {}

// Defined here, where Parts is complete, because destroying the pointer needs the full type.
BlitPicture::~BlitPicture() = default;

void BlitPicture::Draw() {
  parts_->Draw();
}

BlitPicture::Parts::Parts(SDL_Renderer* renderer, Engine::TextRenderer& text,
                          const Engine::DrawList& list, int height)
    : renderer_(renderer), text_(text), list_(list), height_(static_cast<float>(height)) {
  for (const Engine::DrawCommand& command : list.Commands()) {
    Item item{nullptr, {}, {255, 255, 255, 255}, ClipOf(command.clip, height_), nullptr};
    if (command.kind == Engine::DrawCommand::Kind::Text) {
      item.text = &command;
      items_.push_back(item);
      continue;
    }
    // Fewer than three vertices enclose no area.
    if (command.vertex_count < 3) continue;
    // The shape is replaced by its upright bounding box, so a rotated sprite becomes the larger
    // rectangle around it.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (std::uint32_t i = 0; i < command.vertex_count; ++i) {
      const Engine::DrawVertex& v = list.Vertices()[command.first_vertex + i];
      left = std::min(left, v.x), right = std::max(right, v.x);
      bottom = std::min(bottom, v.y), top = std::max(top, v.y);
    }
    // The first vertex's colour stands for the whole shape.
    const Engine::DrawVertex& first = list.Vertices()[command.first_vertex];
    item.color = {Channel(first.color.r), Channel(first.color.g), Channel(first.color.b),
                  Channel(first.color.a)};
    // With height 720, a top of 700 and a bottom of 650 give y 20 and height 50. The minimum of 1
    // keeps thin shapes visible and texture sizes valid.
    item.target = {static_cast<int>(std::lround(left)),
                   static_cast<int>(std::lround(height_ - top)),
                   std::max(1, static_cast<int>(std::lround(right - left))),
                   std::max(1, static_cast<int>(std::lround(top - bottom)))};
    if (command.texture != Engine::kNoTexture) {
      item.texture = TextureFor(command.texture, item.target.w, item.target.h);
      // An image that is unknown or fails to load is left out, rather than drawn as the solid
      // rectangle a null texture stands for.
      if (!item.texture) continue;
    }
    items_.push_back(item);
  }
}

BlitPicture::Parts::~Parts() {
  for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
}

SDL_Texture* BlitPicture::Parts::TextureFor(Engine::TextureId id, int width, int height) {
  const auto key = std::make_tuple(id, width, height);
  if (const auto it = textures_.find(key); it != textures_.end()) return it->second;
  const Engine::TextureRegistry::Entry* file = Engine::TextureRegistry::Find(id);
  SDL_Surface* surface = file ? Rasterise(*file, width, height) : nullptr;
  if (!surface) return nullptr;
  // Exactly the size it shows (the rasteriser may round up by a pixel), in the output's order.
  SDL_Surface* native = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
  // Copies the alpha as it is; blending would mix the image into the empty target surface.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(surface, nullptr, native, nullptr);
  SDL_FreeSurface(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, native);
  const bool opaque = Opaque(*native);
  SDL_FreeSurface(native);
  // Only images with some transparency pay for blending.
  if (texture) SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return textures_[key] = texture;
}

void BlitPicture::Parts::Draw() {
  const Engine::Color clear = list_.ClearColor();
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  // Applies to the solid rectangles; textures carry their own blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Item& item : items_) {
    // Set for each item, including the unclipped ones, or the previous item's clip would stay in
    // force.
    SDL_RenderSetClipRect(renderer_, item.clip ? &*item.clip : nullptr);
    if (item.text) {
      const Engine::DrawCommand& c = *item.text;
      text_.Draw(list_.TextOf(c), c.style, {c.text_origin.x, height_ - c.text_origin.y},
                 c.text_scale);
    } else if (item.texture) {
      SDL_SetTextureAlphaMod(item.texture, item.color.a);
      SDL_RenderCopy(renderer_, item.texture, nullptr, &item.target);
    } else {
      SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
      SDL_RenderFillRect(renderer_, &item.target);
    }
  }
  // The renderer is shared, so no clip is left behind for whatever draws next.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace Bench
