#pragma once

namespace Engine {

// Key codes the engine knows by name. Printable keys use their (lower-case) ASCII code, so a
// backend can pass any other ASCII key through unchanged.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Back = Escape,  // the Android back key arrives as Escape
  Space = 32,
  Digit0 = '0',
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  A = 'a',
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  UpArrow = 256,
  DownArrow,
  LeftArrow,
  RightArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// Codes from 0 up to (not including) this one are tracked; others are ignored.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

}  // namespace Engine
