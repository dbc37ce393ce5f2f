#pragma once
#include <SDL.h>

#include "engine/backend/sdl/SdlSettings.h"

namespace Engine {

// The game's window and its renderer: accelerated with vsync where the system offers it, the
// software renderer otherwise (always with the offscreen and dummy video drivers). A driver
// without a display is only used when asked for: SDL falls back to one by itself when the
// display does not answer, and the game would run in a window nobody sees.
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
  SDL_FPoint FromWindow(int x, int y) const;
  SDL_FPoint FromTouch(float x, float y) const;
  // Whether windows show on a screen (not the offscreen or dummy driver).
  bool HasDisplay() const;
  bool IsFullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);

 private:
  // Each false (SDL's error set) when the window could not change.
  bool SetDesktopFullscreen(bool fullscreen);
  bool SetBorderlessFullscreen(bool fullscreen);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fullscreen_ = false;
  SDL_Rect windowed_{};  // where the window was before it covered the display
};

}  // namespace Engine
