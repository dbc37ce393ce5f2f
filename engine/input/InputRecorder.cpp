/*
 * Copies each event the tap hears and stamps its frame; the destructor detaches the listener,
 * whose captured `this` would otherwise dangle.
 */
#include "engine/input/InputRecorder.h"

#include "engine/input/InputTap.h"

namespace Engine {

InputRecorder::InputRecorder(std::function<long()> frame) : frame_(std::move(frame)) {
  InputTap::Listen([this](const InputEvent& heard) {
    InputEvent event = heard;
    event.frame = frame_();
    events_.push_back(event);
  });
}

InputRecorder::~InputRecorder() {
  InputTap::Listen({});
}

}  // namespace Engine
