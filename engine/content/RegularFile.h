#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// Reads a file that comes from outside: a final link is not followed and a FIFO does not block,
// anything but a regular file is refused, and no more than a cap is read.
class RegularFile {
 public:
  enum class Outcome {
    Read,
    Missing,
    TooLarge,
    // Not a regular file, or opening or reading failed: the file may be fine, only not now.
    Unreadable,
  };
  struct Result {
    Outcome outcome;
    std::string error;  // names the file and says why; empty when read
  };

  static Result Read(const std::filesystem::path& file, std::size_t max_bytes, std::string& text);
};

}  // namespace Engine
