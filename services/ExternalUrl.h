#pragma once
#include <string_view>

namespace TOLM {

// Addresses handed to the system's browser or store: absolute https, or a store page under the
// store's own scheme. Anything else (other schemes, relative paths, blanks, control characters)
// could start another application or a file, so it is refused.
class ExternalUrl {
 public:
  static bool IsAllowed(std::string_view url);
  // Opens the address, or logs why not; true when it was handed on.
  static bool Open(std::string_view url);
};

}  // namespace TOLM
