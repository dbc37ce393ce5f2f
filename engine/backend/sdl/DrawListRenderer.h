#pragma once
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/ScaledCopy.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/TurnedCopy.h"
#include "engine/render/DrawList.h"

namespace Engine {

// Paints a DrawList with the SDL renderer: triangles through SDL_RenderGeometry, text through the
// text renderer, both clipped and alpha-blended. The draw list's y axis points up; the
// renderer's points down.
class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
      : renderer_(renderer),
        textures_(textures),
        text_(text),
        scaled_(renderer),
        turned_(renderer) {}

  // `height` is the screen height the list was built for; `pixel_scale` the output's pixels per
  // screen pixel (above 1 for an enlarged screenshot).
  void Draw(const DrawList& list, int height, float pixel_scale = 1);

 private:
  std::size_t FirstShown(const DrawList& list, float height) const;
  bool CoversOutput(const DrawList& list, const DrawCommand& command, float height) const;
  void DrawTriangles(const DrawList& list, const DrawCommand& command, float height);
  SDL_Point ImageSize() const;
  SDL_FRect Unscaled(const SDL_Rect& pixels) const;
  void Clip(const ClipRect& clip, float height);
  bool UprightQuad(bool textured) const;
  SDL_Rect QuadPixels() const;
  void CopyQuad(TextureId id);
  void FillQuad();
  bool TurnedQuad(TextureId id);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextRenderer& text_;
  ScaledCopy scaled_;
  TurnedCopy turned_;
  std::vector<SDL_Vertex> vertices_;
  float pixel_scale_ = 1;
  SDL_Rect output_{0, 0, 0, 0};  // this frame's output pixels
};

}  // namespace Engine
