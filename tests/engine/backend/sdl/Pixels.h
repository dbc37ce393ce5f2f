#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

struct SDL_Surface;

namespace Engine::Testing {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// An image read back for pixel checks; rows from the top.
class Pixels {
 public:
  using Test = std::function<bool(Rgba)>;

  explicit Pixels(SDL_Surface* surface);
  static Pixels Load(const std::filesystem::path& png);  // throws when unreadable

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return colours_[static_cast<std::size_t>(y * width_ + x)];
  }
  bool Is(int x, int y, const Test& test) const { return test(At(x, y)); }
  // How many pixels of the rect pass.
  int Count(PixelRect r, const Test& test) const;
  // Length of the run of passing pixels through (x, y), along the row or the column.
  int Run(int x, int y, bool along_row, const Test& test) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> colours_;
};

inline bool Red(Rgba c) {
  return c.r > 200 && c.g < 60 && c.b < 60;
}
inline bool Green(Rgba c) {
  return c.g > 200 && c.r < 60 && c.b < 60;
}
inline bool Blue(Rgba c) {
  return c.b > 200 && c.r < 60 && c.g < 60;
}
inline bool Yellow(Rgba c) {
  return c.r > 200 && c.g > 200 && c.b < 60;
}
inline bool Bright(Rgba c) {
  return c.r > 160 && c.g > 160 && c.b > 160;
}
inline bool Black(Rgba c) {
  return c.r < 16 && c.g < 16 && c.b < 16;
}

}  // namespace Engine::Testing
