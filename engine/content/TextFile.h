#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/content/FileStatus.h"

namespace Engine {

// Reads a whole file as bytes. Unlike a stream, it tells a folder or an unreadable file from an
// empty one. Only regular files are read, so a pipe or device cannot block or flood the game.
class TextFile {
 public:
  // No text, record or cache file the game reads comes near this.
  static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

  static FileStatus Read(const std::filesystem::path& file, std::string& text,
                         std::size_t max_bytes = kMaxBytes);
};

}  // namespace Engine
