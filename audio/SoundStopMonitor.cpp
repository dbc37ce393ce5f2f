/*
 * Each step polls the wait and, once it ends, completes the channel if it still exists; an
 * exception from that is logged and the routine finishes anyway.
 */
#include "audio/SoundStopMonitor.h"

#include "audio/AudioStream.h"
#include "foundation/LogException.h"

namespace TOLM::Audio {

bool SoundStopMonitor::Step() {
  if (wait_.KeepWaiting()) return true;
  try {
    if (const auto stream = stream_.lock()) stream->CompleteStream();
  } catch (const std::exception& e) {
    LogException(e, "CoroutineHandler");
  } catch (...) {
    LogException(std::current_exception(), "CoroutineHandler");
  }
  return false;
}

}  // namespace TOLM::Audio
