#pragma once
// SDL backend: the game in a window, with sound, fonts and the debug overlay.
//
// Supports:
//  [x] Window: 1280x720 by default, resizable, full screen (setting, F11), high-DPI; the screen
//      is the drawable size in pixels, updated in the frame it changes; the display's DPI.
//      A display that does not answer is an error, not an invisible window.
//  [x] Application events: focus loss/gain, minimise and restore (pause), window close (quit).
//  [x] Frame loop: fixed 60 Hz updates, rendered after each; vsync where available; at most a
//      few catch-up updates after a slow frame; real seconds passed to the runtime.
//  [x] Renderer: SDL_Renderer triangles (SDL_RenderGeometry), clip rects, colours with alpha.
//  [x] Sprites: SVG rasterised at the size they show (again after a large resize) and copied
//      1:1 in the output's channel order, opaque ones unblended; PNG; a file that cannot be
//      loaded logs one error and draws nothing. When a scene unloads, the next frame keeps only
//      the pictures, lines and fonts it draws.
//  [x] Text: SDL_ttf with a font per script (Latin, Greek, Cyrillic, Arabic, Hebrew,
//      Devanagari, Thai, Hangul, Han), HarfBuzz shaping, bold, outlines; rendered lines cached
//      and dropped when unused; the engine's text measurer uses the same fonts.
//  [x] Audio: 48 kHz float stereo device fed by the engine's mixer; silent with one warning
//      when there is no device or the driver is dummy (the sound library's own chatter is
//      kept off the terminal).
//  [x] Input: mouse and first touch as the primary pointer (drawable pixels, origin at the
//      bottom left), keys by engine name, Escape and the Android back key as 27, typed text.
//  [x] Overlay: Dear ImGui; presses on the overlay do not reach the game.
//  [x] Screenshots: PNG of the rendered frame at a whole size multiplier; F12 saves one into
//      the data folder, and ScreenCapture's requests (with its window sizes) are served here.
//      Works without a display (dummy or offscreen driver, software renderer).
//  [x] URL opening: the system's browser, only when windows show on a display.
//  [x] Locales: the system's preferred language, when the settings ask for it.
//  [ ] HTTP: the transport the application installs (curl); Java bridge: none on desktop.
//  [ ] Bidirectional text: a line whose first letters are right-to-left is laid out
//      right-to-left as a whole; mixed directions inside one line are not reordered.
//  [ ] Multi-touch: fingers after the first are ignored.

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlSettings.h"
#include "engine/input/KeyCode.h"

struct SDL_Window;

namespace Engine {

// SDL and Dear ImGui stay behind this class: callers include no header of theirs.
class SdlBackend final : public Backend {
 public:
  // Opens the window, the renderer and the sound device and joins the runtime's frame (events
  // at its start, drawing in its render step). Throws std::runtime_error without a window.
  SdlBackend(Runtime& runtime, SdlSettings settings = {});
  ~SdlBackend() override;

  // Plays at 60 updates a second of real time (see Backend::Run).
  long Run(long frames, const std::function<bool()>& stop = {}) override;
#ifdef __EMSCRIPTEN__
  // Run in a browser: the page calls a turn of the loop once per animation frame, so this never
  // returns (the caller's stack stays as it is); `finished` gets the frames played at the end.
  void RunInBrowser(long frames, std::function<bool()> stop, std::function<void(long)> finished);
#endif
  // Saves the next frame drawn as PNG, `multiplier` times the screen size.
  void RequestScreenshot(std::filesystem::path file, int multiplier = 1);
  // Whether the last screenshot asked for was saved.
  bool ScreenshotSaved() const;
  bool AudioPlaying() const;
  // How many sprite rasters the world's drawing has made so far.
  long SpritesRasterised() const;
  SDL_Window* NativeWindow() const;

 private:
  struct Parts;
  struct Loop;

  // One pass of the frame loop: the updates that are due, each rendered. False when done.
  bool Turn(Loop& loop, bool may_sleep);

  void PumpEvents() override;
  void Present() override;
  PixelSize DrawableSize() const override;
  Overlay* TheOverlay() override;
  const TextMeasurer* TheTextMeasurer() const override;
  void OpenAudio(Mixer& mixer) override;
  std::shared_ptr<HttpTransport> MakeHttpTransport() override {
    return nullptr;
  }
  std::shared_ptr<JavaBridge> MakeJavaBridge() override {
    return nullptr;
  }
  Application::UrlOpener MakeUrlOpener() override;
  std::string PreferredLanguage() const override;

  void OnKey(KeyCode key);
  void SaveScreenshot();

  SdlSettings settings_;
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<Loop> browser_loop_;
};

}  // namespace Engine
