/*
 * Keeps the pointer, key and tap state behind the static Input calls in one global. BeginFrame has
 * to run before a frame's events are fed in, because it clears the flags those events set; the
 * queries then read the result until the next BeginFrame. Events are also passed to InputTap
 * before they change a button. A press goes to either the normal pointer or the overlay's, while
 * the tap is tracked apart from both.
 */
#include "engine/input/Input.h"

#include <array>

#include "engine/input/ButtonState.h"
#include "engine/input/InputTap.h"

namespace Engine {
namespace {

struct InputState {
  ButtonState pointer;
  ButtonState overlay_pointer;
  Vector2 position;
  bool overlay_capture = false;
  // The tap as a whole, captured or not.
  bool tap_open = false;
  bool tap_ended = false;
  Vector2 tap_down, tap_up;
  std::array<ButtonState, kKeyCodeCount> keys{};
};

InputState g_state;

// Null for a code outside the array, which makes queries answer false and key events do nothing.
ButtonState* Key(KeyCode key) {
  const int code = static_cast<int>(key);
  return code >= 0 && code < kKeyCodeCount ? &g_state.keys[static_cast<std::size_t>(code)]
                                           : nullptr;
}

// The member pointer picks which flag to read, so the three key queries share one range check.
bool KeyFlag(KeyCode key, bool ButtonState::*flag) {
  const ButtonState* state = Key(key);
  return state && state->*flag;
}

void Tell(InputEventKind kind, Vector2 at, KeyCode key = KeyCode::None) {
  InputEvent event = InputEvent::Of(kind);
  event.at = at;
  event.key = key;
  InputTap::Heard(event);
}

}  // namespace

bool Input::PointerPressed() {
  return g_state.pointer.pressed;
}
bool Input::PointerReleased() {
  return g_state.pointer.released;
}
bool Input::PointerHeld() {
  return g_state.pointer.held;
}
bool Input::OverlayPointerPressed() {
  return g_state.overlay_pointer.pressed;
}
bool Input::OverlayPointerHeld() {
  return g_state.overlay_pointer.held;
}
Vector2 Input::PointerPosition() {
  return g_state.position;
}
bool Input::PointerTapEnded(Vector2& down, Vector2& up) {
  // On false, `down` and `up` keep the caller's values.
  if (!g_state.tap_ended) return false;
  down = g_state.tap_down;
  up = g_state.tap_up;
  return true;
}
bool Input::KeyPressed(KeyCode key) {
  return KeyFlag(key, &ButtonState::pressed);
}
bool Input::KeyReleased(KeyCode key) {
  return KeyFlag(key, &ButtonState::released);
}
bool Input::KeyHeld(KeyCode key) {
  return KeyFlag(key, &ButtonState::held);
}

void Input::Reset() {
  // A button held now simply becomes up: no released flag follows, and its later release finds
  // nothing held.
  g_state = InputState{};
  InputTap::Listen({});
}

void Input::BeginFrame() {
  g_state.pointer.BeginFrame();
  // Only the end of a tap is cleared. tap_open and tap_down stay, so a tap may span many frames.
  g_state.tap_ended = false;
  g_state.overlay_pointer.BeginFrame();
  for (ButtonState& key : g_state.keys) key.BeginFrame();
}

void Input::PointerDown(float x, float y) {
  g_state.position = {x, y};
  // The recording keeps the press: its replay asks the overlay again, which takes it as now.
  Tell(InputEventKind::PointerDown, g_state.position);
  // The overlay's press never reaches the pointer, so its release finds nothing held either.
  (g_state.overlay_capture ? g_state.overlay_pointer : g_state.pointer).Press();
  g_state.tap_open = true;
  g_state.tap_down = g_state.position;
}

void Input::PointerMove(float x, float y) {
  g_state.position = {x, y};
  Tell(InputEventKind::PointerMove, g_state.position);
}

void Input::PointerUp(float x, float y) {
  g_state.position = {x, y};
  Tell(InputEventKind::PointerUp, g_state.position);
  // Both are released because the capture may have changed since the press; the one that is not
  // held ignores the call.
  g_state.pointer.Release();
  g_state.overlay_pointer.Release();
  // A release without a known press, such as one after Reset, ends no tap. A press and release
  // within one frame end the tap at once, although PointerReleased reports it only in the next
  // frame.
  if (g_state.tap_open) {
    g_state.tap_open = false;
    g_state.tap_ended = true;
    g_state.tap_up = g_state.position;
  }
}

void Input::KeyDown(KeyCode key) {
  if (ButtonState* state = Key(key)) {
    // Key repeats are passed on too, though Press then ignores them.
    Tell(InputEventKind::KeyDown, {}, key);
    state->Press();
  }
}

void Input::KeyUp(KeyCode key) {
  if (ButtonState* state = Key(key)) {
    Tell(InputEventKind::KeyUp, {}, key);
    state->Release();
  }
}

void Input::SetPointerCapturedByOverlay(bool captured) {
  // Affects later presses only; one already under way stays with the button that took it.
  g_state.overlay_capture = captured;
}

bool Input::PointerCapturedByOverlay() {
  return g_state.overlay_capture;
}

}  // namespace Engine
