#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/log/LogCapture.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/platform/Network.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/runtime/Runtime.h"

namespace Testing {

// A fresh headless runtime per test, with its own data folder: register scenes, start, run
// frames, press the pointer and keys, set the device, read the log.
class Harness {
 public:
  Harness();
  ~Harness();

  Engine::Runtime& GetRuntime() { return runtime_; }
  Engine::SceneManager& Scenes() { return runtime_.Scenes(); }
  Engine::LogCapture& Log() { return log_; }
  const std::filesystem::path& DataDir() const { return data_dir_; }
  // Canned HTTP answers for the run.
  Engine::FakeHttpTransport& Http() { return *http_; }

  void AddScene(const std::string& name, std::function<void()> builder);
  void Start() { runtime_.Start(); }
  void RunFrames(long frames) { backend_.Run(frames); }
  // Runs until `done` answers true; false when `max_frames` passed first.
  bool RunUntil(const std::function<bool()>& done, long max_frames = 6000);
  void AdvanceRealtime(double seconds) { backend_.AdvanceRealtime(seconds); }
  std::string ActiveSceneName() const { return runtime_.Scenes().ActiveScene().name; }

  // Input for the next frame. Positions are screen pixels, origin bottom-left.
  void PointerDown(Engine::Vector2 at);
  void PointerUp(Engine::Vector2 at);
  // Press in one frame, release in the next. A press on the overlay is the overlay's, as on a
  // device.
  void Tap(Engine::Vector2 at);
  // Taps the middle of the first button the overlay shows with this text, once one is drawn;
  // false when none is within `max_frames`.
  bool TapOverlayButton(std::string_view text, long max_frames = 600);
  void PressKey(Engine::KeyCode key);

  // The device.
  void SetPlatform(Engine::RuntimePlatform platform);
  void SetReachability(Engine::NetworkReachability reachability);
  void SetLanguage(const std::string& english_name);
  void SetScreenSize(int width, int height);

 private:
  Engine::LogCapture log_;
  Engine::Runtime runtime_;
  Engine::HeadlessBackend backend_{runtime_};
  std::filesystem::path data_dir_;
  std::shared_ptr<Engine::FakeHttpTransport> http_;
};

}  // namespace Testing
