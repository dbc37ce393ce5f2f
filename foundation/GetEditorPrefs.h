#pragma once
#include <string_view>

namespace TOLM {

// Preferences of the editor tooling. A game build has none, so every read gives its fallback.
class GetEditorPrefs {
 public:
  static bool Bool(std::string_view /*key*/, bool fallback) { return fallback; }
  static int Int(std::string_view /*key*/, int fallback) { return fallback; }
};

}  // namespace TOLM
