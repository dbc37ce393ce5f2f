/*
 * Answers two device queries by branching on the running platform. Android goes through the Java
 * bridge, the iOS version is cut out of the system's version text, and other platforms get a
 * computed or fixed value.
 */
#include "foundation/NativeUtils.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/format/NumberText.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/LogException.h"

namespace TOLM {
namespace {

using Engine::RuntimePlatform;

// "16.4.1" -> "16.4"; empty parts are dropped.
std::string MajorMinor(std::string_view version) {
  std::string joined;
  int parts = 0;
  while (!version.empty() && parts < 2) {
    const std::size_t dot = version.find('.');
    const std::string_view part = version.substr(0, dot);
    // Only non-empty pieces count towards the two, so "16..4" also gives "16.4", and "17" stays
    // "17".
    if (!part.empty()) {
      if (parts++ > 0) joined += '.';
      joined += part;
    }
    // Without a further dot the rest becomes empty, which ends the loop.
    version = dot == std::string_view::npos ? std::string_view() : version.substr(dot + 1);
  }
  return joined;
}

float IosSystemVersion() {
  const std::string& version = Engine::SystemInfo::OperatingSystemVersion();
  // The text is cut first because "16.4.1" as a whole is not a number.
  const auto number = Engine::NumberText::Parse<float>(MajorMinor(version));
  if (number) return *number;
  // The exception is built only to be logged, not thrown; it quotes the full version text, and the
  // caller gets -1.
  LogException(std::invalid_argument("Input string '" + version + "' was not in a correct format."),
               "iOS.Device.systemVersion:");
  return -1;
}

}  // namespace

float NativeUtils::ConvertDpToPixel(float dp) {
  if (Engine::Application::Platform() == RuntimePlatform::Android)
    return Engine::JavaBridge::Current().CallStatic<float>(kUtilityClass, "convertDpToPixel", dp);
  // At 320 dpi, 10 dp give 20 pixels; at 160 dpi the two units are equal.
  return Engine::Screen::Dpi() / 160.0f * dp;
}

float NativeUtils::GetSystemVersion() {
  switch (Engine::Application::Platform()) {
    case RuntimePlatform::Android:
      return static_cast<float>(Engine::JavaBridge::Current().GetStatic<std::int32_t>(
          "android.os.Build$VERSION", "SDK_INT"));
    case RuntimePlatform::IPhonePlayer:
      return IosSystemVersion();
    default:
      return -1;
  }
}

}  // namespace TOLM
