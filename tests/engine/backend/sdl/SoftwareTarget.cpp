/*
 * Pairs an SDL surface with a software renderer that draws straight into it, starting from opaque
 * black.
 */
#include "tests/engine/backend/sdl/SoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine::Testing {

SoftwareTarget::SoftwareTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)) {
  Clear();
}

SoftwareTarget::~SoftwareTarget() {
  // The renderer goes first, as it still refers to the surface it draws into.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

bool SoftwareTarget::SavePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(surface_, file.c_str()) == 0;
}

void SoftwareTarget::Clear() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

}  // namespace Engine::Testing
