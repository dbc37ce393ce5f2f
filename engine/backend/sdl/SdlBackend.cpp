#include "engine/backend/sdl/SdlBackend.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/content/DataFolders.h"
#include "engine/overlay/Overlay.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextMeasurer.h"

namespace Engine {
namespace {

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// The display's DPI, where the driver knows it.
void ReportDpi(SDL_Window* window) {
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
    Screen::SetDpi(dpi);
}

}  // namespace

SdlBackend::SdlBackend(Runtime& runtime, SdlSettings settings)
    : runtime_(runtime),
      settings_(std::move(settings)),
      window_(settings_),
      textures_(window_.Renderer()),
      text_(window_.Renderer(), settings_.fonts),
      measurer_(text_),
      renderer_(window_.Renderer(), textures_, text_),
      overlay_(window_, settings_.fonts),
      events_(window_, runtime,
              {[this](const SDL_Event& event) { overlay_.ProcessEvent(event); },
               settings_.text_input, [this](KeyCode key) { OnKey(key); }}),
      audio_(AudioSystem::GetMixer(), settings_.audio_driver),
      self_(std::make_shared<SdlBackend*>(this)) {
  TextMeasurer::Install(&measurer_);
  Overlay::Install(&overlay_);
  SyncScreenSize();
  ReportDpi(window_.Window());
  runtime_.AddHook(Runtime::Hook::FrameStart, [self = self_] {
    if (*self) (*self)->StartFrame();
  });
  runtime_.AddHook(Runtime::Hook::Render, [self = self_] {
    if (*self) (*self)->Render();
  });
}

SdlBackend::~SdlBackend() {
  *self_ = nullptr;
  Overlay::Install(nullptr);
  TextMeasurer::Install(nullptr);
}

long SdlBackend::Run(long frames, const std::function<bool()>& stop) {
  long done = 0;
  double last_tick = Seconds(), last_frame = last_tick;
  auto more = [&] {
    return (frames < 0 || done < frames) && !runtime_.QuitRequested() && !(stop && stop());
  };
  while (more()) {
    const double now = Seconds();
    int due = clock_.Advance(now - last_tick);
    last_tick = now;
    if (due == 0) {
      SDL_Delay(static_cast<Uint32>(clock_.UntilNext() * 1000));
      continue;
    }
    for (; due > 0 && more(); --due, ++done) {
      const double start = Seconds();
      Step(start - last_frame);
      last_frame = start;
    }
  }
  return done;
}

void SdlBackend::Step(double real_seconds) {
  runtime_.Frame(real_seconds);
}

void SdlBackend::RequestScreenshot(std::filesystem::path file, int multiplier) {
  screenshot_ = Screenshot{std::move(file), multiplier};
}

void SdlBackend::SyncScreenSize() {
  const SDL_Point size = window_.DrawableSize();
  if (size.x > 0 && size.y > 0 && (size.x != Screen::Width() || size.y != Screen::Height()))
    Screen::SetSize(size.x, size.y);
}

void SdlBackend::StartFrame() {
  SyncScreenSize();
  events_.Pump();
}

void SdlBackend::OnKey(KeyCode key) {
  if (key == KeyCode::F11) window_.SetFullscreen(!window_.IsFullscreen());
  if (key != KeyCode::F12) return;
  const std::filesystem::path folder =
      settings_.screenshot_folder.empty() ? DataFolders::Data() : settings_.screenshot_folder;
  RequestScreenshot(folder / ("screenshot-" + std::to_string(Time::FrameCount()) + ".png"));
}

void SdlBackend::Render() {
  text_.Sweep(++frames_drawn_);
  list_.Clear();
  list_.SetClearColor(Color::Black());
  for (const DrawListBuilder& build : settings_.draw_list_builders) build(list_);
  Overlay::DrawFrame();
  if (screenshot_) SaveScreenshot();
  renderer_.Draw(list_, Screen::Height());
  overlay_.Render();
  SDL_RenderPresent(window_.Renderer());
}

void SdlBackend::SaveScreenshot() {
  const Screenshot shot = std::move(*screenshot_);
  screenshot_.reset();
  const SDL_Point screen{Screen::Width(), Screen::Height()};
  screenshot_saved_ = Engine::Screenshot::Save(
      window_.Renderer(), screen, shot.multiplier,
      [&](float pixel_scale) {
        renderer_.Draw(list_, screen.y, pixel_scale);
        overlay_.Render();
      },
      shot.file);
}

}  // namespace Engine
