/*
 * Copies an SDL surface into an array of its own, so that tests can count pixels in a rectangle or
 * measure a run of them once the surface is gone.
 */
#include "tests/engine/backend/sdl/Pixels.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace Engine::Testing {

Pixels::Pixels(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  width_ = rgba->w;
  height_ = rgba->h;
  colours_.resize(static_cast<std::size_t>(width_ * height_));
  for (int y = 0; y < height_; ++y) {
    // Rows are stepped by pitch, in bytes, which may exceed 4 * width.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < width_; ++x)
      colours_[static_cast<std::size_t>(y * width_ + x)] = {row[4 * x], row[4 * x + 1],
                                                            row[4 * x + 2], row[4 * x + 3]};
  }
  SDL_FreeSurface(rgba);
}

Pixels Pixels::Load(const std::filesystem::path& png) {
  SDL_Surface* surface = IMG_Load(png.c_str());
  if (!surface) throw std::runtime_error("cannot read " + png.string());
  Pixels pixels(surface);
  SDL_FreeSurface(surface);
  return pixels;
}

int Pixels::Count(PixelRect r, const Test& test) const {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += test(At(x, y)) ? 1 : 0;
  return n;
}

// Steps outwards both ways from (x, y): with passing pixels at 3 to 7 and x = 5, before and after
// reach 2 and the result is 5. Pixels outside the image read as {0, 0, 0, 0}, so the test has to
// reject that value for the walk to end at the border.
int Pixels::Run(int x, int y, bool along_row, const Test& test) const {
  const int dx = along_row ? 1 : 0, dy = along_row ? 0 : 1;
  if (!Is(x, y, test)) return 0;
  int before = 0, after = 0;
  while (Is(x - dx * (before + 1), y - dy * (before + 1), test)) ++before;
  while (Is(x + dx * (after + 1), y + dy * (after + 1), test)) ++after;
  return before + after + 1;
}

}  // namespace Engine::Testing
