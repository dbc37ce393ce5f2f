#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace Engine::Testing {

// An image read back for pixel checks; rows from the top.
class Pixels {
 public:
  using Test = std::function<bool(SDL_Color)>;

  explicit Pixels(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    width_ = rgba->w;
    height_ = rgba->h;
    colours_.resize(static_cast<std::size_t>(width_ * height_));
    for (int y = 0; y < height_; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < width_; ++x)
        colours_[static_cast<std::size_t>(y * width_ + x)] = {row[4 * x], row[4 * x + 1],
                                                              row[4 * x + 2], row[4 * x + 3]};
    }
    SDL_FreeSurface(rgba);
  }
  static Pixels Load(const std::filesystem::path& png) {
    SDL_Surface* surface = IMG_Load(png.c_str());
    if (!surface) throw std::runtime_error("cannot read " + png.string());
    Pixels pixels(surface);
    SDL_FreeSurface(surface);
    return pixels;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  SDL_Color At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return colours_[static_cast<std::size_t>(y * width_ + x)];
  }
  bool Is(int x, int y, const Test& test) const { return test(At(x, y)); }
  // How many pixels of the rect pass.
  int Count(SDL_Rect r, const Test& test) const {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }
  // Length of the run of passing pixels through (x, y), along the row or the column.
  int Run(int x, int y, bool along_row, const Test& test) const {
    const int dx = along_row ? 1 : 0, dy = along_row ? 0 : 1;
    if (!Is(x, y, test)) return 0;
    int before = 0, after = 0;
    while (Is(x - dx * (before + 1), y - dy * (before + 1), test)) ++before;
    while (Is(x + dx * (after + 1), y + dy * (after + 1), test)) ++after;
    return before + after + 1;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<SDL_Color> colours_;
};

inline bool Red(SDL_Color c) {
  return c.r > 200 && c.g < 60 && c.b < 60;
}
inline bool Green(SDL_Color c) {
  return c.g > 200 && c.r < 60 && c.b < 60;
}
inline bool Blue(SDL_Color c) {
  return c.b > 200 && c.r < 60 && c.g < 60;
}
inline bool Yellow(SDL_Color c) {
  return c.r > 200 && c.g > 200 && c.b < 60;
}
inline bool Bright(SDL_Color c) {
  return c.r > 160 && c.g > 160 && c.b > 160;
}
inline bool Black(SDL_Color c) {
  return c.r < 16 && c.g < 16 && c.b < 16;
}

}  // namespace Engine::Testing
