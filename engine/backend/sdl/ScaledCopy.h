#pragma once
#include <SDL.h>

#include "engine/backend/sdl/ScratchTexture.h"

namespace Engine {

// Scales a sprite for a copy of another size. The software renderer scales a blended or tinted
// copy through a new surface at every draw; here the picture is scaled unblended into a texture
// kept for it (a copy the renderer does in place), which is then copied 1:1 with the blending.
// Other renderers scale on their own and get the sprite's texture back as it is.
class ScaledCopy {
 public:
  explicit ScaledCopy(SDL_Renderer* renderer);

  struct Picture {
    SDL_Texture* texture;
    SDL_Rect source;
  };
  // `source` of `texture` at `size`; what to copy 1:1 in its place. The texture it gives may be
  // the one it gave before: it holds until the next call.
  Picture Scale(SDL_Texture* texture, const SDL_Rect& source, SDL_Point size);

 private:
  SDL_Renderer* renderer_;
  bool software_ = false;
  ScratchTexture scratch_;
};

}  // namespace Engine
