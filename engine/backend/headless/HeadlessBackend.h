#pragma once
// Headless backend: no window, no device. Every frame is exactly 1/60 s of real and game time,
// so runs are deterministic; the real clock can still be moved on its own.
//
// Supports:
//  [x] Frame loop: unpaced, as fast as the machine runs; the real clock moves 1/60 s a frame.
//  [x] Real clock moved on its own (a stall, time in the background).
//  [ ] Screen size, input, application events: whatever the test or the harness reports.
//  [x] Overlay: the engine's recording overlay, drawn every frame, so its widgets can be pressed.
//  [ ] Drawing, text measuring: nothing drawn; fixed-width measures.
//  [ ] Audio: mixed on the frame, never played.
//  [ ] HTTP, Java bridge, URL opening, locales: the engine's defaults or what the caller installs.

#include <functional>

#include "engine/backend/Backend.h"

namespace Engine {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(Runtime& runtime);
  ~HeadlessBackend() override;

  long Run(long frames, const std::function<bool()>& stop = {}) override {
    return RunUnpaced(frames, stop);
  }
  // Lets real time pass without a frame (a stall, or time in the background).
  void AdvanceRealtime(double seconds);

 private:
  void PumpEvents() override {}
  void Present() override;
  PixelSize DrawableSize() const override { return {}; }
  Overlay* TheOverlay() override { return nullptr; }
  const TextMeasurer* TheTextMeasurer() const override { return nullptr; }
  void OpenAudio(Mixer&) override {}
  std::shared_ptr<HttpTransport> MakeHttpTransport() override { return nullptr; }
  std::shared_ptr<JavaBridge> MakeJavaBridge() override { return nullptr; }
  Application::UrlOpener MakeUrlOpener() override { return {}; }
  std::string PreferredLanguage() const override { return {}; }
};

}  // namespace Engine
