/*
 * Walks a list of timed events with one cursor, `next_`, which both frame methods advance.
 * FrameStart hands due events to Input or to the caller's callbacks, and FrameEnd handles a quit,
 * so the quitting frame still runs its steps.
 */
#include "engine/input/InputPlayer.h"

#include "engine/input/Input.h"

namespace Engine {

InputPlayer::InputPlayer(std::vector<InputEvent> events, Application application)
    : events_(std::move(events)), application_(std::move(application)) {}

void InputPlayer::FrameStart(long frame) {
  // `<=` rather than `==` catches up on events of frames that were skipped.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    // The cursor stays on the quit, holding back the events behind it until FrameEnd steps over
    // it.
    if (events_[next_].kind == InputEventKind::Quit) return;
    Report(events_[next_]);
  }
}

void InputPlayer::FrameEnd(long frame) {
  if (next_ < events_.size() && events_[next_].kind == InputEventKind::Quit &&
      events_[next_].frame <= frame) {
    ++next_;
    if (application_.quit) application_.quit();
  }
}

void InputPlayer::Report(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::PointerDown:
      // Presses alone have a detour; moves and releases go straight to Input.
      if (application_.pointer_down)
        application_.pointer_down(e.at.x, e.at.y);
      else
        Input::PointerDown(e.at.x, e.at.y);
      break;
    case InputEventKind::PointerMove:
      Input::PointerMove(e.at.x, e.at.y);
      break;
    case InputEventKind::PointerUp:
      Input::PointerUp(e.at.x, e.at.y);
      break;
    case InputEventKind::KeyDown:
      Input::KeyDown(e.key);
      break;
    case InputEventKind::KeyUp:
      Input::KeyUp(e.key);
      break;
    case InputEventKind::Pause:
    case InputEventKind::Resume:
      // Each callback is tested first because calling an empty std::function throws.
      if (application_.pause) application_.pause(e.kind == InputEventKind::Pause);
      break;
    case InputEventKind::Focus:
    case InputEventKind::Unfocus:
      if (application_.focus) application_.focus(e.kind == InputEventKind::Focus);
      break;
    case InputEventKind::Screen:
      if (application_.screen) application_.screen(e.width, e.height);
      break;
    case InputEventKind::Store:
      if (application_.store) application_.store(e);
      break;
    case InputEventKind::Text:
      if (application_.text) application_.text(e.value);
      break;
    case InputEventKind::Quit:
      break;
  }
}

}  // namespace Engine
