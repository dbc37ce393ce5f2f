/*
 * Classifies platforms and converts them to and from text. Both conversions scan the one table
 * kNames, so a name that is written out can be read back.
 */
#include "engine/platform/RuntimePlatform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

// A new enumerator needs a row here and a larger array size; without the row its name is empty and
// its text does not parse.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 9> kNames{{
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::WebGL, "WebGL"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so a prefix such as "Web" does not match
  // "WebGL". Taking unsigned char keeps std::tolower defined for bytes above 127.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

bool IsMobile(RuntimePlatform platform) {
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

bool IsEditor(RuntimePlatform platform) {
  return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor ||
         platform == RuntimePlatform::LinuxEditor;
}

std::string_view RuntimePlatformName(RuntimePlatform platform) {
  for (const auto& [value, name] : kNames)
    if (value == platform) return name;
  return {};
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (EqualsIgnoringCase(text, name)) return value;
  return std::nullopt;
}

}  // namespace Engine
