#pragma once
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/content/FileStatus.h"

namespace Engine {

// Replaces a file so that a crash or power loss leaves either the old or the new contents, never
// a mix: the text goes to a temporary file in the same folder, which is flushed to the disk and
// then renamed over the old file; the folder is flushed last so the rename itself is durable.
//
// Each write has its own temporary, "<file>.tmp-<pid>-<n>-<random>", created exclusively, so a
// link or folder planted under a temporary's name is never written through or in the way, and two
// processes that share a folder do not write into each other's temporary.
//
// For kill tests, the environment variable FLUMO_KILL_AT_SAVE stops the process with SIGKILL at a
// named point of every write: "write" (half the text written), "fsync" (all written, not flushed),
// "rename" (flushed, not renamed) or "folder-sync" (renamed, folder not flushed). Unset, it does
// nothing.
class AtomicFile {
 public:
  // write(2)- and rename(2)-like calls: -1 with errno set on failure.
  using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);
  using RenameFunction = int (*)(const char* from, const char* to);

  static FileStatus Write(const std::filesystem::path& file, std::string_view contents);
  // Removes the temporaries of `file` that no running process may still write: those of
  // processes that are gone, those of this process, and the fixed-name temporary of old
  // versions. Only files and links are removed, never folders. Returns what was removed.
  static std::vector<std::filesystem::path> RemoveStaleTemporaries(
      const std::filesystem::path& file);

  // Test seams: replace the write or the rename step (nullptr restores the real one).
  static void SetWriteForTest(WriteFunction write);
  static void SetRenameForTest(RenameFunction rename);
};

}  // namespace Engine
