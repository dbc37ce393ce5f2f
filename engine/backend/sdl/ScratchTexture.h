#pragma once
#include <SDL.h>

namespace Engine {

// A texture kept for drawing one picture after another into it. It only grows: the largest
// picture sets its size, so steady frames make none.
class ScratchTexture {
 public:
  ScratchTexture(SDL_Renderer* renderer, SDL_TextureAccess access);
  ~ScratchTexture();
  ScratchTexture(const ScratchTexture&) = delete;
  ScratchTexture& operator=(const ScratchTexture&) = delete;

  // The texture, with room for `size` in `format`; null when it cannot be made. A texture made
  // anew blends.
  SDL_Texture* Fit(Uint32 format, SDL_Point size);

 private:
  SDL_Renderer* renderer_;
  SDL_TextureAccess access_;
  SDL_Texture* texture_ = nullptr;
  Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
  SDL_Point room_{0, 0};
};

}  // namespace Engine
