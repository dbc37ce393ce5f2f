/*
 * Starts callbacks after a delay or at an interval by handing them to RoutineHandler with a
 * fitting wait. Invoke sends very short delays to NextFrameCall instead. The undestroyable flag is
 * passed on inverted.
 */
#include "foundation/DelayedCallHandler.h"

#include "engine/time/Time.h"
#include "foundation/ArgumentError.h"
#include "foundation/NextFrameCall.h"
#include "foundation/RoutineHandler.h"

namespace TOLM {
namespace {

Engine::Wait Delay(float seconds, bool realtime) {
  return realtime ? Engine::Wait::RealSeconds(seconds) : Engine::Wait::Seconds(seconds);
}

}  // namespace

DelayedCallHandler::Handle DelayedCallHandler::DelayedCall(std::function<void()> callback,
                                                           float seconds, bool undestroyable) {
  return RoutineHandler::Start(Engine::Wait::RealSeconds(seconds), std::move(callback),
                               !undestroyable);
}

DelayedCallHandler::Handle DelayedCallHandler::Invoke(const void*, std::function<void()> callback,
                                                      float seconds, bool realtime,
                                                      bool undestroyable) {
  if (!callback) throw ArgumentError("callback", "Value cannot be null.");
  // In a frame of 0.016 s a delay of 0.01 s goes to the next frame, while 0.02 s starts a routine.
  // The empty handle gives the caller no hold on the queued call.
  if (seconds < Engine::Time::DeltaTime()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return RoutineHandler::Start(Delay(seconds, realtime), std::move(callback), !undestroyable);
}

DelayedCallHandler::Handle DelayedCallHandler::InvokeRepeating(const void*,
                                                               std::function<void()> callback,
                                                               float interval, bool realtime,
                                                               bool undestroyable) {
  if (!callback) throw ArgumentError("callback", "Value cannot be null.");
  // Negative intervals are refused here along with zero.
  if (interval <= 0) throw ArgumentError("repeat_rate", "cannot be zero");
  // The last argument, true, is what sets this apart from the one-shot start in Invoke.
  return RoutineHandler::Start(Delay(interval, realtime), std::move(callback), !undestroyable,
                               true);
}

}  // namespace TOLM
