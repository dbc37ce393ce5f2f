#pragma once

namespace Engine {

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// The display as the game sees it. Backends and tests set the size and the device values.
class Screen {
 public:
  // Pixels, origin at the bottom left.
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
  };
  // Orientations the screen may turn to while auto-rotating.
  struct Rotations {
    bool portrait = true;
    bool portrait_upside_down = true;
    bool landscape_left = true;
    bool landscape_right = true;
    friend bool operator==(const Rotations&, const Rotations&) = default;
  };

  // Sleep time-outs other than a number of seconds.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  static int Width();
  static int Height();
  static void SetSize(int width, int height);
  static float Dpi();
  static void SetDpi(float dpi);

  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static const Rotations& AllowedRotations();
  static void SetAllowedRotations(const Rotations& rotations);

  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);

  // The whole screen unless a backend reports a notch or rounded corners.
  static Rect SafeArea();
  static void SetSafeArea(const Rect& area);

  static void Reset();
};

}  // namespace Engine
