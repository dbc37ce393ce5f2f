#pragma once
#include <functional>

#include "engine/routine/RoutineScheduler.h"

namespace TOLM {

// Delayed and repeating calls in scaled or real time.
class DelayedCallHandler {
 public:
  using Handle = Engine::RoutineHandle;

  // After `seconds` of real time, once.
  static Handle DelayedCall(std::function<void()> callback, float seconds,
                            bool undestroyable = true);
  // Empty handle when the delay is shorter than this frame: the call then runs next frame.
  static Handle Invoke(const void* owner, std::function<void()> callback, float seconds,
                       bool realtime = false, bool undestroyable = false);
  static Handle InvokeRepeating(const void* owner, std::function<void()> callback, float interval,
                                bool realtime = false, bool undestroyable = false);
};

}  // namespace TOLM
