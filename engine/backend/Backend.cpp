/*
 * Joins a platform backend to the engine. Attach asks the derived class for its services, installs
 * those it offers and adds two runtime hooks, through which each frame comes back to StartFrame
 * and Present. Detach cuts the hooks off and takes back the services that would dangle. Run loops
 * are built from MoreFrames and Step.
 */
#include "engine/backend/Backend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/net/Http.h"
#include "engine/overlay/Overlay.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/TextMeasurer.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

// A fallback for a derived class that has not detached; after an earlier Detach it does nothing.
Backend::~Backend() {
  Detach();
}

void Backend::Step(double real_seconds) {
  runtime_.Frame(real_seconds);
}

// `stop` is asked last, and only while frames remain and nobody has quit. An empty `stop` is
// skipped, since calling it would throw.
bool Backend::MoreFrames(long done, long frames, const std::function<bool()>& stop) const {
  return (frames < 0 || done < frames) && !runtime_.QuitRequested() && !(stop && stop());
}

long Backend::RunUnpaced(long frames, const std::function<bool()>& stop) {
  // The test comes before each step, so 0 frames run nothing.
  long done = 0;
  for (; MoreFrames(done, frames, stop); ++done) Step();
  return done;
}

// Calls pure virtual functions, so the derived object must already be constructed. A second call
// returns at once; otherwise the hooks would run twice per frame.
void Backend::Attach() {
  if (self_) return;
  if (Overlay* overlay = TheOverlay()) {
    Overlay::Install(overlay);
    // Remembered so that Detach removes only what this backend installed.
    installed_overlay_ = true;
  }
  if (const TextMeasurer* measurer = TheTextMeasurer()) {
    TextMeasurer::Install(measurer);
    installed_measurer_ = true;
  }
  if (auto transport = MakeHttpTransport()) Http::SetTransport(std::move(transport));
  if (auto bridge = MakeJavaBridge()) JavaBridge::Install(std::move(bridge));
  if (auto opener = MakeUrlOpener()) {
    Application::SetUrlOpener(std::move(opener));
    installed_opener_ = true;
  }
  if (std::string language = PreferredLanguage(); !language.empty())
    SystemInfo::SetLanguage(std::move(language));
  OpenAudio(AudioSystem::GetMixer());
  // Gives the game the real size before its first frame.
  SyncScreenSize();
  // The hooks hold copies of this pointer and may outlive the backend; once Detach has nulled the
  // shared cell, they do nothing.
  self_ = std::make_shared<Backend*>(this);
  runtime_.AddHook(Runtime::Hook::FrameStart, [self = self_] {
    if (*self) (*self)->StartFrame();
  });
  runtime_.AddHook(Runtime::Hook::Render, [self = self_] {
    if (*self) (*self)->Present();
  });
}

void Backend::Detach() {
  if (!self_) return;
  *self_ = nullptr;
  self_.reset();
  // The transport and the bridge are shared and outlive the backend; these would dangle.
  if (installed_overlay_) Overlay::Install(nullptr);
  if (installed_measurer_) TextMeasurer::Install(nullptr);
  if (installed_opener_) Application::SetUrlOpener({});
  installed_overlay_ = installed_measurer_ = installed_opener_ = false;
}

void Backend::StartFrame() {
  // The size comes first, so that events are handled against the current screen size.
  SyncScreenSize();
  PumpEvents();
}

void Backend::SyncScreenSize() {
  const PixelSize size = DrawableSize();
  // An empty size, as from a platform without a screen, keeps the last one.
  if (size.width > 0 && size.height > 0 &&
      (size.width != Screen::Width() || size.height != Screen::Height()))
    Screen::SetSize(size.width, size.height);
}

}  // namespace Engine
