#pragma once
#include <SDL.h>

#include "engine/backend/sdl/SdlSettings.h"

namespace Engine {

// The game's window and its renderer: accelerated with vsync where the system offers it, the
// software renderer otherwise (always with the offscreen and dummy video drivers).
class SdlWindow {
 public:
  explicit SdlWindow(const SdlSettings& settings);  // throws std::runtime_error
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // The drawable size in pixels: the engine's screen size.
  SDL_Point DrawableSize() const;
  // Drawable pixels per window coordinate (2 on a doubled high-DPI screen).
  SDL_FPoint PixelsPerPoint() const;
  // Drawable pixels (origin at the top left) of a point in window coordinates, as mouse
  // events give them, and of a touch, given as fractions of the window.
  SDL_FPoint FromWindow(float x, float y) const;
  SDL_FPoint FromTouch(float x, float y) const;
  bool IsFullscreen() const;
  void SetFullscreen(bool fullscreen);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine
