#pragma once
// Template backend: the starting point of a new platform. Copy this folder, rename the class,
// and fill the seams one by one; each stub says what the engine does until it is filled.
//
// Checklist (tick each one in the copy's header, as sdl/SdlBackend.h does):
//  [ ] Frame loop: Run() paced by the platform's clock or vsync, 60 game updates a second.
//  [ ] Frame hooks: PumpEvents() drains the platform's event queue; Present() draws the frame.
//  [ ] Screen size: DrawableSize() in real pixels, read again after every resize or mode change.
//  [ ] Input: pointer (bottom-left origin), keys by engine name, back key as 27, typed text.
//  [ ] Application events: pause and resume, focus, quit posted to the runtime.
//  [ ] Overlay: an Overlay implementation drawn over the game; its presses kept from the game.
//  [ ] Text measuring: a TextMeasurer using the fonts that draw the text.
//  [ ] Audio pull: the device's thread reads Mixer::Read (48 kHz float stereo).
//  [ ] HTTP transport: an HttpTransport that never blocks the frame.
//  [ ] Java bridge: a JavaBridge on Android; none elsewhere.
//  [ ] URL opening: the system's browser.
//  [ ] Locales: the preferred language as an English name ("Russian").
// Then build it in CI with a test that constructs it and runs a few frames.

#include <functional>

#include "engine/backend/Backend.h"

namespace Engine {

class TemplateBackend final : public Backend {
 public:
  explicit TemplateBackend(Runtime& runtime);
  ~TemplateBackend() override;

  // Stub: unpaced frames, like the headless backend.
  long Run(long frames, const std::function<bool()>& stop = {}) override {
    return RunUnpaced(frames, stop);
  }

 private:
  // Stub: no events, so no input and no application events.
  void PumpEvents() override {}
  // Stub: nothing is drawn.
  void Present() override {}
  // Stub: a fixed landscape screen at the reference size.
  PixelSize DrawableSize() const override { return {1280, 720}; }
  // Stub: the recording overlay.
  Overlay* TheOverlay() override { return nullptr; }
  // Stub: fixed-width measures.
  const TextMeasurer* TheTextMeasurer() const override { return nullptr; }
  // Stub: silent; the mixer still runs on the frame.
  void OpenAudio(Mixer&) override {}
  // Stub: requests fail (or go to the transport the app installed).
  std::shared_ptr<HttpTransport> MakeHttpTransport() override { return nullptr; }
  // Stub: the recording fake, which knows no class.
  std::shared_ptr<JavaBridge> MakeJavaBridge() override { return nullptr; }
  // Stub: addresses are only recorded.
  Application::UrlOpener MakeUrlOpener() override { return {}; }
  // Stub: the engine's default language.
  std::string PreferredLanguage() const override { return {}; }
};

}  // namespace Engine
