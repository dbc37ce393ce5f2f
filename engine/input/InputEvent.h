#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace Engine {

enum class InputEventKind {
  PointerDown,
  PointerMove,
  PointerUp,
  KeyDown,
  KeyUp,
  Pause,    // the application went to the background
  Resume,   // and came back
  Focus,    // the window gained the keyboard focus
  Unfocus,  // and lost it
  Screen,   // the screen took the size `size`
  Quit,     // the application was asked to quit: the frame is the last one run
  Store,    // frame 0 only: a value the saves held when the run began
  Text,     // text typed into the selected input field, in `value`
};

// One input the engine heard, stamped with the frame it belongs to: the first frame whose steps
// see it (frame 1 is the first; frame 0, before the first scene loads, holds the screen's size and
// the saves the run began with).
struct InputEvent {
  long frame = 0;
  InputEventKind kind = InputEventKind::PointerMove;
  Vector2 at;                   // pointer events, in pixels with the origin at the bottom left
  KeyCode key = KeyCode::None;  // key events
  int width = 0, height = 0;    // screen events
  // Store events: the key, "int", "float" or "string", and the value as text; text events: the
  // typed text in `value`.
  std::string name, type, value;

  bool operator==(const InputEvent&) const = default;

  static InputEvent Of(InputEventKind kind, long frame = 0) {
    InputEvent event;
    event.kind = kind;
    event.frame = frame;
    return event;
  }
};

}  // namespace Engine
