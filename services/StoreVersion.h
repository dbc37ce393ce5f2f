#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace TOLM {

// Reading the store's application page and comparing the versions in it.
class StoreVersion {
 public:
  static constexpr std::string_view kMarker = ">Current Version<";
  static constexpr std::size_t kSearchLength = 100;

  // The text of the first element after the marker that starts with a digit, when it is a
  // version; none for a page without the marker or such an element, or with junk in it.
  static std::optional<std::string> Find(std::string_view page);
  // Two to four dot-separated numbers.
  static bool IsVersion(std::string_view text);
  // Whether `running` is lower than `offered`, a missing part counting below any present one.
  // False when either is not a version.
  static bool IsNewer(std::string_view offered, std::string_view running);
};

}  // namespace TOLM
