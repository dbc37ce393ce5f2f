#include "engine/backend/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// SVG sprites are rasterised at their authored size on the reference screen, 720 pixels high
// (a little finer than it shows them), and in proportion on other screens.
constexpr float kReferenceHeight = 720;

Uint8 Channel(float c) {
  return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void DrawListRenderer::Draw(const DrawList& list, int height, float pixel_scale) {
  const Color clear = list.ClearColor();
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const float h = static_cast<float>(height);
  const float sprite_scale = std::clamp(h / kReferenceHeight, 0.25f, 4.0f) * pixel_scale;
  for (const DrawCommand& command : list.Commands()) {
    Clip(command.clip, h);
    if (command.kind == DrawCommand::Kind::Triangles) {
      DrawTriangles(list, command, h, sprite_scale);
    } else {
      const SDL_FPoint top_left{command.text_origin.x, h - command.text_origin.y};
      text_.Draw(list.TextOf(command), command.style, top_left, command.text_scale, pixel_scale);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListRenderer::Clip(const ClipRect& clip, float height) {
  if (!clip.enabled) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{static_cast<int>(std::floor(clip.x)),
                      static_cast<int>(std::floor(height - clip.y - clip.height)),
                      static_cast<int>(std::ceil(clip.width)),
                      static_cast<int>(std::ceil(clip.height))};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void DrawListRenderer::DrawTriangles(const DrawList& list, const DrawCommand& command, float height,
                                     float sprite_scale) {
  const std::optional<SDL_Texture*> texture = textures_.Get(command.texture, sprite_scale);
  if (!texture || command.vertex_count < 3) return;
  vertices_.clear();
  const auto& source = list.Vertices();
  for (std::uint32_t i = 0; i < command.vertex_count; ++i) {
    const DrawVertex& v = source[command.first_vertex + i];
    vertices_.push_back(
        {{v.x, height - v.y},
         {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
         {v.u, v.v}});
  }
  if (CopyAsRect(*texture)) return;
  SDL_RenderGeometry(renderer_, *texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
}

// An unrotated sprite quad is copied as a rectangle: exact, where the software renderer's two
// triangles leave a seam along the diagonal of large sprites.
bool DrawListRenderer::CopyAsRect(SDL_Texture* texture) {
  if (!texture || vertices_.size() != 6) return false;
  const SDL_Vertex &bl = vertices_[0], &br = vertices_[1], &tr = vertices_[2], &tl = vertices_[5];
  auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
  };
  const bool quad = same(vertices_[3], bl) && same(vertices_[4], tr);
  const bool upright = bl.position.y == br.position.y && tl.position.y == tr.position.y &&
                       bl.position.x == tl.position.x && br.position.x == tr.position.x;
  const bool whole_image = bl.tex_coord.x == 0 && bl.tex_coord.y == 1 && tr.tex_coord.x == 1 &&
                           tr.tex_coord.y == 0 && tl.tex_coord.x == 0 && tl.tex_coord.y == 0;
  const bool one_colour = std::all_of(vertices_.begin(), vertices_.end(), [&](const SDL_Vertex& v) {
    return v.color.r == bl.color.r && v.color.g == bl.color.g && v.color.b == bl.color.b &&
           v.color.a == bl.color.a;
  });
  if (!quad || !upright || !whole_image || !one_colour) return false;
  const int flip = (br.position.x < bl.position.x ? SDL_FLIP_HORIZONTAL : 0) |
                   (tl.position.y > bl.position.y ? SDL_FLIP_VERTICAL : 0);
  const SDL_FRect target{
      std::min(bl.position.x, br.position.x), std::min(bl.position.y, tl.position.y),
      std::fabs(br.position.x - bl.position.x), std::fabs(bl.position.y - tl.position.y)};
  SDL_SetTextureColorMod(texture, bl.color.r, bl.color.g, bl.color.b);
  SDL_SetTextureAlphaMod(texture, bl.color.a);
  // The plain copy clips exactly at the screen edges; the flipping one only when it must.
  if (flip == 0)
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
  else
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

}  // namespace Engine
