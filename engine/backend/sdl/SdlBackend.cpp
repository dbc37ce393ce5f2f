/*
 * Runs the game loop on SDL and puts each frame on the window. Run or the browser's callback calls
 * Turn, which asks the frame clock how many updates are due and calls Step for each. The base
 * class reaches SDL through the overridden hooks, PumpEvents for input and Present for drawing.
 * The SDL objects live in Parts, and the requests that arrive between frames, such as a screenshot
 * or an unloaded scene, wait there as flags until the next Present.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <optional>
#include <string>
#include <utility>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/EventPump.h"
#include "engine/backend/sdl/FrameClock.h"
#include "engine/backend/sdl/ImGuiOverlay.h"
#include "engine/backend/sdl/LanguageNames.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/TtfTextMeasurer.h"
#include "engine/content/DataFolders.h"
#include "engine/log/Log.h"
#include "engine/overlay/Overlay.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// The counter's starting point is arbitrary, so only differences between two results mean
// anything.
double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// The display's DPI, where the driver knows it.
void ReportDpi(SDL_Window* window) {
  float dpi = 0;
  // This is the diagonal DPI. When the query fails or gives zero, the value Screen already has
  // stays.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
    Screen::SetDpi(dpi);
}

using SceneHandler = Event<Scene>::Handler;

struct ScreenshotRequest {
  std::filesystem::path file;
  int multiplier;
};

}  // namespace

// The event callbacks capture this object's address and the backend, so it must stay where it was
// built. OnKey reads parts_, which is set only once this constructor has returned, so no key may
// be reported before then.
struct SdlBackend::Parts {
  Parts(SdlBackend& backend, Runtime& runtime, const SdlSettings& settings)
      : window(settings),
        textures(window.Renderer()),
        text(window.Renderer(), settings.fonts),
        measurer(text),
        renderer(window.Renderer(), textures, text),
        overlay(window, settings.fonts),
        events(window, runtime,
               {[this](const SDL_Event& event) { overlay.ProcessEvent(event); },
                settings.text_input, [&backend](KeyCode key) { backend.OnKey(key); }}) {}

  // The order of members matters: the window comes first because the others are built from it or
  // its renderer, and it is destroyed last. Text precedes the measurer and renderer that use it.
  SdlWindow window;
  TextureCache textures;
  TextRenderer text;
  TtfTextMeasurer measurer;
  DrawListRenderer renderer;
  ImGuiOverlay overlay;
  EventPump events;
  std::optional<SdlAudio> audio;
  FrameClock clock;
  DrawList list;
  // Holds one request at most; a second one before the next Present replaces the first.
  std::optional<ScreenshotRequest> screenshot;
  bool screenshot_saved = false;
  long frames_drawn = 0;
  bool scene_unloaded = false;  // since the last frame drawn
};

struct SdlBackend::Loop {
  long frames;
  std::function<bool()> stop;
  std::function<void(long)> finished;
  long done = 0;
  // Two clocks: last_tick marks the last pass and feeds the frame clock, last_frame marks the
  // start of the last update and gives the real seconds passed to Step.
  double last_tick = Seconds();
  double last_frame = last_tick;
};

// Parts reads settings_ because the parameter has been moved from by then, which relies on
// settings_ being declared before parts_. Attach comes last, since the hooks need parts_.
SdlBackend::SdlBackend(Runtime& runtime, SdlSettings settings)
    : Backend(runtime),
      settings_(std::move(settings)),
      parts_(std::make_unique<Parts>(*this, runtime, settings_)) {
  ReportDpi(parts_->window.Window());
  ScreenCapture::SetCapturer([this](const std::filesystem::path& file, int multiplier) {
    RequestScreenshot(file, multiplier);
  });
  ScreenCapture::SetResizer([window = parts_->window.Window()](int width, int height) {
    SDL_SetWindowSize(window, width, height);
  });
  runtime.Scenes().sceneUnloaded.Add(
      SceneHandler::Keyed(this, [this](Scene) { parts_->scene_unloaded = true; }));
  Attach();
}

SdlBackend::~SdlBackend() {
  Detach();
  // The handler is matched by its key, `this`; the empty lambda only fills the parameter.
  GetRuntime().Scenes().sceneUnloaded.Remove(SceneHandler::Keyed(this, [](Scene) {}));
  ScreenCapture::SetCapturer({});
  ScreenCapture::SetResizer({});
}

bool SdlBackend::Turn(Loop& loop, bool may_sleep) {
  if (!MoreFrames(loop.done, loop.frames, loop.stop)) return false;
  const double now = Seconds();
  int due = parts_->clock.Advance(now - loop.last_tick);
  loop.last_tick = now;
  if (due == 0) {
    // Seconds become whole milliseconds, rounded down: 0.0049 s asks for 4 ms, and the next pass
    // covers the rest.
    if (may_sleep) SDL_Delay(static_cast<Uint32>(parts_->clock.UntilNext() * 1000));
    return true;
  }
  // The limits are checked again before each update, so a stop takes effect in the middle of a
  // catch-up batch.
  for (; due > 0 && MoreFrames(loop.done, loop.frames, loop.stop); --due, ++loop.done) {
    const double start = Seconds();
    // Measured from start to start, so the second update of a batch gets just the time the first
    // one took. The steady setting passes a constant instead.
    Step(settings_.steady_real_time ? Time::kFrameDuration : start - loop.last_frame);
    loop.last_frame = start;
  }
  return true;
}

long SdlBackend::Run(long frames, const std::function<bool()>& stop) {
  Loop loop{frames, stop, {}};
  while (Turn(loop, true)) {
  }
  return loop.done;
}

#ifdef __EMSCRIPTEN__
void SdlBackend::RunInBrowser(long frames, std::function<bool()> stop,
                              std::function<void(long)> finished) {
  // Kept in a member because the page calls back long after this function's locals are gone.
  browser_loop_ = std::make_unique<Loop>(Loop{frames, std::move(stop), std::move(finished)});
  emscripten_set_main_loop_arg(
      [](void* self) {
        SdlBackend& backend = *static_cast<SdlBackend*>(self);
        Loop& loop = *backend.browser_loop_;
        // No sleeping here: it would block the page, which calls again at its next animation frame
        // anyway.
        if (backend.Turn(loop, false)) return;
        emscripten_cancel_main_loop();
        if (loop.finished) loop.finished(loop.done);
      },
      this, 0, 1);
}
#endif

void SdlBackend::RequestScreenshot(std::filesystem::path file, int multiplier) {
  parts_->screenshot = ScreenshotRequest{std::move(file), multiplier};
}

bool SdlBackend::ScreenshotSaved() const {
  return parts_->screenshot_saved;
}

long SdlBackend::SpritesRasterised() const {
  return parts_->textures.Rasterised();
}

bool SdlBackend::AudioPlaying() const {
  return parts_->audio && parts_->audio->Playing();
}

SDL_Window* SdlBackend::NativeWindow() const {
  return parts_->window.Window();
}

void SdlBackend::PumpEvents() {
  parts_->events.Pump();
}

PixelSize SdlBackend::DrawableSize() const {
  const SDL_Point size = parts_->window.DrawableSize();
  return {size.x, size.y};
}

Overlay* SdlBackend::TheOverlay() {
  return &parts_->overlay;
}

const TextMeasurer* SdlBackend::TheTextMeasurer() const {
  return &parts_->measurer;
}

void SdlBackend::OpenAudio(Mixer& mixer) {
  // A second call closes the earlier device before opening another. The mixer is held by reference
  // and must outlive it.
  parts_->audio.emplace(mixer, settings_.audio_driver);
}

Application::UrlOpener SdlBackend::MakeUrlOpener() {
  // Without a display nobody would see the browser (screenshots, tests).
  if (!parts_->window.HasDisplay()) return {};
  return [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open " + url + ": " + SDL_GetError());
  };
}

std::string SdlBackend::PreferredLanguage() const {
  if (!settings_.system_language) return {};
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language;
  // The list runs in order of preference up to an entry without a language. The first one with a
  // known name wins: "ga", then "fr" gives "French".
  for (const SDL_Locale* l = locales; l && l->language && language.empty(); ++l)
    language = EnglishLanguageName(l->language);
  SDL_free(locales);
  return language;
}

void SdlBackend::OnKey(KeyCode key) {
  if (key == KeyCode::F11) parts_->window.SetFullscreen(!parts_->window.IsFullscreen());
  if (key != KeyCode::F12) return;
  const std::filesystem::path folder =
      settings_.screenshot_folder.empty() ? DataFolders::Data() : settings_.screenshot_folder;
  RequestScreenshot(folder / ("screenshot-" + std::to_string(Time::FrameCount()) + ".png"));
}

void SdlBackend::Present() {
  Parts& p = *parts_;
  // The count goes up here only, so this line must stay ahead of the textures' sweep, which uses
  // the same number.
  p.text.Sweep(++p.frames_drawn);
  p.textures.Sweep(p.frames_drawn);
  p.list.Clear();
  p.list.SetClearColor(Color::Black());
  for (const DrawListBuilder& build : settings_.draw_list_builders) build(p.list);
  // Has to finish before the screenshot and the window are painted, as both show the last finished
  // overlay frame.
  Overlay::DrawFrame();
  // A scene went: what is drawn now is all that is kept, so the pictures of a scene left
  // behind never share memory with those of the one that follows.
  const bool scene_unloaded = std::exchange(p.scene_unloaded, false);
  if (scene_unloaded) p.textures.KeepOnly(p.list);
  // Done before the window is drawn, because saving switches the render target and then hands it
  // back to the window.
  if (p.screenshot) SaveScreenshot();
  p.renderer.Draw(p.list, Screen::Height());
  // Textures are trimmed from the list before drawing; text is trimmed after it, once the frame's
  // text has been drawn.
  if (scene_unloaded) p.text.DropUnused();
  p.overlay.Render();
  SDL_RenderPresent(p.window.Renderer());
}

void SdlBackend::SaveScreenshot() {
  Parts& p = *parts_;
  const ScreenshotRequest shot = std::move(*p.screenshot);
  // Cleared before saving, so a failed shot is not tried again at every frame.
  p.screenshot.reset();
  const SDL_Point screen{Screen::Width(), Screen::Height()};
  p.screenshot_saved = Engine::Screenshot::Save(
      p.window.Renderer(), screen, shot.multiplier,
      [&](float pixel_scale) {
        // The same list is drawn again with no update in between, so the file shows the frame the
        // window is about to show.
        p.renderer.Draw(p.list, screen.y, pixel_scale);
        p.overlay.Render();
      },
      shot.file);
}

}  // namespace Engine
