#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace Engine {

// The primary pointer and the keyboard as the game sees them in the current frame. Backends (and
// the test harness) call BeginFrame() and then report events before the game steps; the game
// only reads.
//
// A press and its release reported within one frame read as pressed (and held) in that frame and
// released in the next one.
class Input {
 public:
  // --- read by the game ---
  static bool PointerPressed();   // went down this frame
  static bool PointerReleased();  // went up this frame
  static bool PointerHeld();
  // Pixels, origin at the bottom left of the screen.
  static Vector2 PointerPosition();
  static bool KeyPressed(KeyCode key);   // went down this frame
  static bool KeyReleased(KeyCode key);  // went up this frame
  static bool KeyHeld(KeyCode key);
  // True in the frame the pointer came up, with where it went down and came up (bottom-left
  // origin), whether or not the overlay took the press: the overlay answers its own taps.
  static bool PointerTapEnded(Vector2& down, Vector2& up);
  // The overlay's own press, which the game does not see: for the overlay's drags.
  static bool OverlayPointerPressed();
  static bool OverlayPointerHeld();

  // --- written by backends ---
  static void Reset();
  // Clears the "this frame" flags; call before reporting the frame's events.
  static void BeginFrame();
  static void PointerDown(float x, float y);
  static void PointerMove(float x, float y);
  static void PointerUp(float x, float y);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // While set, new pointer presses belong to the overlay: the game sees neither them nor their
  // releases (the position still follows the pointer).
  static void SetPointerCapturedByOverlay(bool captured);
  static bool PointerCapturedByOverlay();
};

}  // namespace Engine
