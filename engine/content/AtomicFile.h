#pragma once
#include <filesystem>
#include <string_view>

#include "engine/content/FileStatus.h"

namespace Engine {

// Replaces a file so that a crash or power loss leaves either the old or the new contents, never
// a mix: the text goes to a temporary file in the same folder, which is flushed to the disk and
// then renamed over the old file; the folder is flushed last so the rename itself is durable.
class AtomicFile {
 public:
  // A rename(2)-like call: 0 on success, -1 with errno set on failure.
  using RenameFunction = int (*)(const char* from, const char* to);

  static FileStatus Write(const std::filesystem::path& file, std::string_view contents);
  // The temporary file that Write uses for `file` (a crash may leave it behind).
  static std::filesystem::path TemporaryFor(const std::filesystem::path& file);

  // Test seam: replaces the rename step (nullptr restores the real one).
  static void SetRenameForTest(RenameFunction rename);
};

}  // namespace Engine
