#pragma once
#include <string>
#include <string_view>

#include "engine/content/FileStatus.h"

namespace Engine {

// Plain text files in the temporary-cache folder (DataFolders::Cache), addressed by a path
// relative to it, for example "CachedText/textrussian1.2.t". Paths that would leave the folder
// are refused. Failures are returned for the caller to log.
class CacheFiles {
 public:
  static bool Exists(std::string_view path);
  static FileStatus ReadText(std::string_view path, std::string& text);
  // Replaces the file atomically, creating the folders on the way.
  static FileStatus WriteText(std::string_view path, std::string_view text);
  // A missing file is not a failure.
  static FileStatus Delete(std::string_view path);
  // Removes everything in the folder `path` but its entry `keep` (a missing folder is not a
  // failure); `removed` counts the entries that went.
  static FileStatus DeleteAllBut(std::string_view path, std::string_view keep, int& removed);
};

}  // namespace Engine
