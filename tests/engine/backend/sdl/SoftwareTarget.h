#pragma once
#include <filesystem>

#include "tests/engine/backend/sdl/Pixels.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine::Testing {

// A renderer drawing into memory: no window, no video driver.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height);
  ~SoftwareTarget();
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  void Clear();
  Pixels Read() const { return Pixels(surface_); }
  // For looking at what a test drew; false when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace Engine::Testing
