/*
 * Stores the display values the game reads in one shared state that setters overwrite as given,
 * with no range checks. Setting the size raises no event; readers see it on their next call. The
 * safe area is the one derived value.
 */
#include "engine/platform/Screen.h"

#include <optional>

namespace Engine {
namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 96;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  Screen::Rotations rotations;
  int sleep_timeout = Screen::SystemSetting;
  // Empty means no area was reported, which differs from a reported area of zero size.
  std::optional<Screen::Rect> safe_area;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() {
  return State().width;
}
int Screen::Height() {
  return State().height;
}
void Screen::SetSize(int width, int height) {
  State().width = width;
  State().height = height;
}
float Screen::Dpi() {
  return State().dpi;
}
void Screen::SetDpi(float dpi) {
  State().dpi = dpi;
}

ScreenOrientation Screen::Orientation() {
  return State().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
  State().orientation = orientation;
}
const Screen::Rotations& Screen::AllowedRotations() {
  return State().rotations;
}
void Screen::SetAllowedRotations(const Rotations& rotations) {
  State().rotations = rotations;
}

int Screen::SleepTimeout() {
  return State().sleep_timeout;
}
void Screen::SetSleepTimeout(int timeout) {
  State().sleep_timeout = timeout;
}

Screen::Rect Screen::SafeArea() {
  const ScreenState& state = State();
  // Computed at each call, so it follows SetSize: 1280x720 gives {0, 0, 1280, 720}. Once an area
  // is set, later size changes leave it as it is until Reset.
  return state.safe_area.value_or(
      Rect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)});
}
void Screen::SetSafeArea(const Rect& area) {
  State().safe_area = area;
}

void Screen::Reset() {
  State() = ScreenState{};
}

}  // namespace Engine
