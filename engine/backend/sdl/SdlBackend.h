#pragma once
// SDL backend: the game in a window, with sound, fonts and the debug overlay.
//
// Supports:
//  [x] Window: 1280x720 by default, resizable, full screen (setting, F11), high-DPI; the screen
//      is the drawable size in pixels, updated in the frame it changes; the display's DPI.
//  [x] Application events: focus loss/gain, minimise and restore (pause), window close (quit).
//  [x] Frame loop: fixed 60 Hz updates, rendered after each; vsync where available; at most a
//      few catch-up updates after a slow frame; real seconds passed to the runtime.
//  [x] Renderer: SDL_Renderer triangles (SDL_RenderGeometry), clip rects, colours with alpha.
//  [x] Sprites: SVG rasterised for the screen scale (again after a large resize), PNG; a file
//      that cannot be loaded logs one error and draws nothing.
//  [x] Text: SDL_ttf with a font per script (Latin, Greek, Cyrillic, Arabic, Hebrew,
//      Devanagari, Thai, Hangul, Han), HarfBuzz shaping, bold, outlines; rendered lines cached
//      and dropped when unused; the engine's text measurer uses the same fonts.
//  [x] Audio: 48 kHz float stereo device fed by the engine's mixer; silent with one warning
//      when there is no device or the driver is dummy.
//  [x] Input: mouse and first touch as the primary pointer (drawable pixels, origin at the
//      bottom left), keys by engine name, Escape and the Android back key as 27, typed text.
//  [x] Overlay: Dear ImGui; presses on the overlay do not reach the game.
//  [x] Screenshots: PNG of the rendered frame at a whole size multiplier; F12 saves one into
//      the data folder. Works without a display (dummy or offscreen driver, software renderer).
//  [ ] Bidirectional text: a line whose first letters are right-to-left is laid out
//      right-to-left as a whole; mixed directions inside one line are not reordered.
//  [ ] Multi-touch: fingers after the first are ignored.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/EventPump.h"
#include "engine/backend/sdl/FrameClock.h"
#include "engine/backend/sdl/ImGuiOverlay.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlSettings.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/TtfTextMeasurer.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

class SdlBackend {
 public:
  // Opens the window, the renderer and the sound device and joins the runtime's frame (events
  // at its start, drawing in its render step). Throws std::runtime_error without a window.
  SdlBackend(Runtime& runtime, SdlSettings settings = {});
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Plays at 60 updates a second of real time until `frames` frames have run (negative: no
  // limit), `stop` answers true, or the game or the window asked to quit. Returns the frames.
  long Run(long frames, const std::function<bool()>& stop = {});
  // One frame at once, `real_seconds` after the last one: events, update, drawing.
  void Step(double real_seconds = Time::kFrameDuration);
  // Saves the next frame drawn as PNG, `multiplier` times the screen size.
  void RequestScreenshot(std::filesystem::path file, int multiplier = 1);
  // Whether the last screenshot asked for was saved.
  bool ScreenshotSaved() const { return screenshot_saved_; }
  bool AudioPlaying() const { return audio_.Playing(); }
  SDL_Window* NativeWindow() const { return window_.Window(); }

 private:
  struct Screenshot {
    std::filesystem::path file;
    int multiplier;
  };

  void StartFrame();
  void Render();
  void OnKey(KeyCode key);
  void SyncScreenSize();
  void SaveScreenshot();

  Runtime& runtime_;
  SdlSettings settings_;
  SdlWindow window_;
  TextureCache textures_;
  TextRenderer text_;
  TtfTextMeasurer measurer_;
  DrawListRenderer renderer_;
  ImGuiOverlay overlay_;
  EventPump events_;
  SdlAudio audio_;
  FrameClock clock_;
  DrawList list_;
  std::optional<Screenshot> screenshot_;
  bool screenshot_saved_ = false;
  long frames_drawn_ = 0;
  // The runtime's hooks reach the backend through this; emptied when the backend ends.
  std::shared_ptr<SdlBackend*> self_;
};

}  // namespace Engine
