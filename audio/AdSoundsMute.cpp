/*
 * Holds whether ads must be silent and passes each Set to the listeners, even when the value has
 * not changed. EndRun drops both.
 */
#include "audio/AdSoundsMute.h"

#include "engine/runtime/RunState.h"
#include "foundation/LogException.h"

namespace TOLM::Audio {

const Engine::RunState::Registration kRunState{Engine::RunLayer::Audio, "AdSoundsMute",
                                               &AdSoundsMute::EndRun};
void AdSoundsMute::Set(bool muted) {
  // Stored before the listeners run, so IsMuted already agrees inside a handler.
  muted_ = muted;
  try {
    changed_.Invoke(muted);
  } catch (...) {
    LogException(std::current_exception(), "Audio ads mute");
  }
}

void AdSoundsMute::OnChanged(Engine::Delegate<void(bool)> handler, bool subscribe) {
  if (!subscribe) {
    changed_.Remove(handler);
    return;
  }
  changed_.Add(std::move(handler));
}

void AdSoundsMute::EndRun() {
  changed_.Clear();
  muted_ = false;
}

}  // namespace TOLM::Audio
