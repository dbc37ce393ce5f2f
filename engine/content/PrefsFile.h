#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/FileStatus.h"

namespace Engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

// The text of the prefs file: one JSON object with a member per value type,
//   {"int": {"key": 3}, "float": {"key": 0.5}, "string": {"key": "text"}}
// so that a float that happens to be whole stays a float. Floats are written with the digits of
// their double value, which read back to the same float; NaN and the infinities, which JSON lacks,
// are written as the strings "NaN", "Infinity" and "-Infinity". Texts are UTF-8; bytes that are
// not are written as U+FFFD.
class PrefsFile {
 public:
  // Far above what the game stores; a larger file is not read, and not written.
  static constexpr std::size_t kMaxBytes = 4 << 20;

  static std::string Serialize(const PrefsValues& values);
  // Text that is not a JSON object is refused as a whole. Otherwise every value is checked: a
  // wrong one (or a whole section that is not an object) is left out and described in
  // `rejected`, naming its key, and the others are kept.
  static FileStatus Parse(std::string_view text, PrefsValues& values,
                          std::vector<std::string>& rejected);
};

}  // namespace Engine
