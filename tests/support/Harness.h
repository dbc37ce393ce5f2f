#pragma once
#include <functional>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Runtime.h"

namespace Testing {

// A fresh headless runtime per test: register scenes, start, run frames, read the log.
class Harness {
 public:
  Harness();

  Engine::Runtime& GetRuntime() { return runtime_; }
  Engine::SceneManager& Scenes() { return runtime_.Scenes(); }
  Engine::LogCapture& Log() { return log_; }

  void AddScene(const std::string& name, std::function<void()> builder);
  void Start() { runtime_.Start(); }
  void RunFrames(long frames) { backend_.Run(frames); }
  // Runs until `done` answers true; false when `max_frames` passed first.
  bool RunUntil(const std::function<bool()>& done, long max_frames = 6000);
  void AdvanceRealtime(double seconds) { backend_.AdvanceRealtime(seconds); }
  std::string ActiveSceneName() const { return runtime_.Scenes().ActiveScene().name; }

 private:
  Engine::LogCapture log_;
  Engine::Runtime runtime_;
  Engine::HeadlessBackend backend_{runtime_};
};

}  // namespace Testing
