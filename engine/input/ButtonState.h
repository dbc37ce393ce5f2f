#pragma once

namespace Engine {

// One button's state across frames. A release that comes in the same frame as its press is held
// back until the next frame, so the press is never lost: the player sees "pressed and held" in
// the frame of the press and "released" in the next.
struct ButtonState {
  bool held = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  bool release_pending = false;

  void Press() {
    if (release_pending) {
      // Down, up and down again within one frame: one unbroken hold.
      release_pending = false;
      return;
    }
    if (held) return;  // key repeat
    held = true;
    pressed = true;
  }

  void Release() {
    if (!held || release_pending) return;
    if (pressed) {
      release_pending = true;
      return;
    }
    held = false;
    released = true;
  }

  void BeginFrame() {
    pressed = false;
    released = release_pending;
    if (release_pending) held = false;
    release_pending = false;
  }
};

}  // namespace Engine
