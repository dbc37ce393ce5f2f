#pragma once
#include <SDL.h>

#include "tests/engine/backend/sdl/Pixels.h"

namespace Engine::Testing {

// A renderer drawing into memory: no window, no video driver.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    Clear();
  }
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  void Clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  Pixels Read() const { return Pixels(surface_); }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace Engine::Testing
