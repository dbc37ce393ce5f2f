#pragma once
// Headless backend: no window, no device. Every frame is exactly 1/60 s of real and game time,
// so runs are deterministic; the real clock can still be moved on its own.
//
// Supports: frame loop, real clock. Draws nothing; audio is mixed but not played.

#include <functional>

#include "engine/runtime/Runtime.h"

namespace Engine {

class HeadlessBackend {
 public:
  explicit HeadlessBackend(Runtime& runtime) : runtime_(runtime) {}

  void Step();
  // Runs until `frames` frames have passed (a negative count never ends by itself), `stop`
  // answers true, or the application asked to quit. Returns the frames run.
  long Run(long frames, const std::function<bool()>& stop = {});
  // Lets real time pass without a frame (a stall, or time in the background).
  void AdvanceRealtime(double seconds);

 private:
  Runtime& runtime_;
};

}  // namespace Engine
