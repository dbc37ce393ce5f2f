/*
 * Draws a frame into an offscreen texture, reads the pixels back and writes them as PNG. The steps
 * depend on which render target is current: scaling, drawing and reading all happen before the
 * window becomes the target again.
 */
#include "engine/backend/sdl/Screenshot.h"

#include <algorithm>
#include <string>

#include <SDL_image.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

bool Fail(const std::filesystem::path& file, const char* error) {
  Log::Error("Cannot save the screenshot " + file.string() + ": " + error);
  return false;
}

// Reads the current render target into a new surface.
SDL_Surface* ReadPixels(SDL_Renderer* renderer, int width, int height) {
  SDL_Surface* pixels =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (pixels && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                     pixels->pitch) != 0) {
    SDL_FreeSurface(pixels);
    return nullptr;
  }
  return pixels;
}

}  // namespace

bool Screenshot::Save(SDL_Renderer* renderer, SDL_Point screen, int multiplier,
                      const std::function<void(float)>& draw, const std::filesystem::path& file) {
  // Zero and negative multipliers count as 1; a 1280x720 screen at 2 gives 2560x1440.
  const int k = std::max(1, multiplier);
  const int width = screen.x * k, height = screen.y * k;
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target || SDL_SetRenderTarget(renderer, target) != 0) {
    if (target) SDL_DestroyTexture(target);
    return Fail(file, SDL_GetError());
  }
  // Has to follow the change of target, which resets the scale. At 2, a point drawn at (100, 50)
  // lands on (200, 100).
  SDL_RenderSetScale(renderer, static_cast<float>(k), static_cast<float>(k));
  draw(static_cast<float>(k));
  SDL_RenderSetScale(renderer, 1, 1);
  // Undoes any viewport `draw` left behind, so that the read covers the whole target.
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_Surface* pixels = ReadPixels(renderer, width, height);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  if (!pixels) return Fail(file, SDL_GetError());
  // A folder that cannot be made shows up as a failed save below, which is logged.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const bool saved = IMG_SavePNG(pixels, file.c_str()) == 0;
  SDL_FreeSurface(pixels);
  if (!saved) return Fail(file, IMG_GetError());
  Log::Info("Screenshot saved to " + file.string());
  return true;
}

}  // namespace Engine
