#pragma once
#include <filesystem>
#include <string>

#include "engine/content/FileStatus.h"

namespace Engine {

// Reads a whole file as bytes. Unlike a stream, it tells a folder or an unreadable file from an
// empty one.
class TextFile {
 public:
  static FileStatus Read(const std::filesystem::path& file, std::string& text);
};

}  // namespace Engine
