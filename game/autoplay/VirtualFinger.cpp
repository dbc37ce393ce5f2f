/*
 * Holds a frame's pointer events in order in a small fixed array until Deliver passes them to the
 * engine.
 */
#include "game/autoplay/VirtualFinger.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/overlay/OverlayInput.h"

void VirtualFinger::Queue(Kind kind, Engine::Vector2 at) {
  // The newest event is the one lost; those already queued are kept.
  if (count_ == kCapacity) {
    Engine::Log::Warning("Autoplay: too many pointer events in one frame; one is dropped");
    return;
  }
  events_[count_++] = {kind, at};
}

void VirtualFinger::Deliver() {
  for (std::size_t i = 0; i < count_; ++i) {
    const Event& e = events_[i];
    switch (e.kind) {
      case Kind::Down:
        Engine::OverlayInput::PointerDown(e.at.x, e.at.y);
        break;
      case Kind::Move:
        Engine::Input::PointerMove(e.at.x, e.at.y);
        break;
      case Kind::Up:
        Engine::Input::PointerUp(e.at.x, e.at.y);
        break;
    }
  }
  // Without this the same events would be sent again at the next delivery.
  count_ = 0;
}
