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
  SDL_RenderGeometry(renderer_, *texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
}

}  // namespace Engine
