#pragma once
#include <SDL.h>

namespace Engine {

// A line of text rendered white once, tinted when drawn.
struct GlyphRun {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;  // the same line grown by outline_px on every side
  int width = 0, height = 0;       // of the fill
  int outline_px = 0;

  void Destroy() {
    if (fill) SDL_DestroyTexture(fill);
    if (outline) SDL_DestroyTexture(outline);
    fill = outline = nullptr;
  }
};

}  // namespace Engine
