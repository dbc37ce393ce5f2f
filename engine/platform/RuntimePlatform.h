#pragma once
#include <optional>
#include <string_view>

namespace Engine {

// Where the game believes it runs. A run-time value, so desktop builds can take the mobile paths.
enum class RuntimePlatform {
  WindowsEditor,
  OSXEditor,
  LinuxEditor,
  WindowsPlayer,
  OSXPlayer,
  LinuxPlayer,
  Android,
  IPhonePlayer,
  WebGL,
};

bool IsMobile(RuntimePlatform platform);
bool IsEditor(RuntimePlatform platform);
std::string_view RuntimePlatformName(RuntimePlatform platform);
// Matches a name of the enumeration ignoring case ("android", "iphoneplayer").
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);

}  // namespace Engine
