#include "engine/backend/sdl/SdlWindow.h"

#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

std::string CurrentDriver() {
  return SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
}

bool WithoutDisplay() {
  const std::string driver = CurrentDriver();
  return driver == "offscreen" || driver == "dummy";
}

// X servers without a window manager ignore a full-screen request while SDL takes the display's
// size for granted, so the game would draw for a size it does not have. A borderless window
// the size of the display is full screen with a window manager or without one.
bool BorderlessFullscreen() {
  return CurrentDriver() == "x11";
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
  if (!WithoutDisplay()) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
  } else {
    // Without a display, SDL would still hand the finished picture to a GL context it makes in
    // software, for nothing: about 90 MB and a copy of every frame.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlWindow::SdlWindow(const SdlSettings& settings) {
  // A driver the settings name wins over the environment's.
  if (!settings.video_driver.empty())
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, settings.video_driver.c_str(), SDL_HINT_OVERRIDE);
  const bool driver_asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("Cannot start SDL video");
  if (WithoutDisplay() && !driver_asked) {
    const std::string fallback = CurrentDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("Cannot open a window: no display answered (SDL fell back to its " +
                             fallback + " driver, which shows nothing)");
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Fail("Cannot open the window");
  }
  renderer_ = CreateRenderer(window_, settings.vsync);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Fail("Cannot create a renderer");
  }
  if (settings.fullscreen) SetFullscreen(true);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Point SdlWindow::DrawableSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

SDL_FPoint SdlWindow::PixelsPerPoint() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Point drawable = DrawableSize();
  if (w <= 0 || h <= 0) return {1, 1};
  return {static_cast<float>(drawable.x) / static_cast<float>(w),
          static_cast<float>(drawable.y) / static_cast<float>(h)};
}

bool SdlWindow::HasDisplay() const {
  return !WithoutDisplay();
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  if (fullscreen) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  }
  const bool changed = BorderlessFullscreen() ? SetBorderlessFullscreen(fullscreen)
                                              : SetDesktopFullscreen(fullscreen);
  if (!changed) {
    Log::Warning(std::string("Cannot change the window to or from full screen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
}

bool SdlWindow::SetDesktopFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    return false;
  // Some drivers keep the display's size after leaving full screen.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (!fullscreen && (w != windowed_.w || h != windowed_.h))
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
  return true;
}

bool SdlWindow::SetBorderlessFullscreen(bool fullscreen) {
  SDL_Rect target = windowed_;
  if (fullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &target) != 0)
    return false;
  SDL_SetWindowBordered(window_, fullscreen ? SDL_FALSE : SDL_TRUE);
  SDL_SetWindowSize(window_, target.w, target.h);
  SDL_SetWindowPosition(window_, target.x, target.y);
  return true;
}

SDL_FPoint SdlWindow::FromWindow(int x, int y) const {
  const SDL_FPoint scale = PixelsPerPoint();
  return {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
}

SDL_FPoint SdlWindow::FromTouch(float x, float y) const {
  const SDL_Point size = DrawableSize();
  return {x * static_cast<float>(size.x), y * static_cast<float>(size.y)};
}

}  // namespace Engine
