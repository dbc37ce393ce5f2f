#pragma once
#include <string_view>

namespace TOLM {

// Device queries answered by the platform: on Android through the Java bridge, whose failures
// (such as a missing plug-in) reach the caller.
class NativeUtils {
 public:
  static constexpr std::string_view kUtilityClass = "com.rirozuvedev.utility.Utils";

  // Android asks the maker's utility plug-in; elsewhere dpi / 160 × dp.
  static float ConvertDpToPixel(float dp);
  // The Android API level; the iOS major.minor version; -1 elsewhere, and on iOS when the
  // version does not read as a number (logged).
  static float GetSystemVersion();
};

}  // namespace TOLM
