#pragma once
#include <SDL.h>

#include "engine/backend/sdl/ScratchTexture.h"

namespace Engine {

// Draws a turned (rotated, mirrored or sheared) sprite for the software renderer. That renderer
// fills each of a sprite's two triangles through a new surface, cleared, filled and blended at
// every draw; here the sprite's pixels are mapped into one texture kept for it, which is then
// copied 1:1 with the blending. It samples the nearest pixel, as the renderer's triangles do.
// Other renderers draw triangles on their own: Available() says whether this one is wanted.
class TurnedCopy {
 public:
  // Output pixel (x, y) shows the sprite's pixel at origin + x * along_x + y * along_y, in the
  // sprite's pixels, with x and y the pixel's centre.
  struct Mapping {
    SDL_FPoint origin, along_x, along_y;
  };
  struct Picture {
    SDL_Texture* texture;  // nullptr: nothing to draw
    SDL_Rect source;
  };

  explicit TurnedCopy(SDL_Renderer* renderer);

  bool Available() const { return software_; }
  // The `area` of the output (its pixels) as `source` of `pixels` maps into it; outside the
  // sprite it is transparent. The texture holds until the next call.
  Picture Turn(const SDL_Surface& pixels, const SDL_Rect& source, const Mapping& mapping,
               const SDL_Rect& area);

 private:
  SDL_Renderer* renderer_;
  bool software_ = false;
  ScratchTexture scratch_;
};

}  // namespace Engine
