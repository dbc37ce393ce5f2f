/*
 * Checks a relative path in two stages: by its text, for absolute paths and parent steps, and then
 * on the disk, with symbolic links followed.
 */
#include "engine/content/ConfinedFolder.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Compares whole components, so "a/../b" is caught while "a..b" is allowed.
bool HasParentStep(const fs::path& path) {
  return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// Against the root "/d/cache", "/d/cache/a" gives "a" and is inside, while "/d/cache2" gives
// "../cache2" and is not, though the strings share a prefix.
bool IsInside(const fs::path& path, const fs::path& root) {
  const fs::path relative = path.lexically_relative(root);
  return !relative.empty() && !HasParentStep(relative);
}

}  // namespace

FileStatus ConfinedFolder::Resolve(std::string_view relative, fs::path& resolved) const {
  const fs::path path(relative);
  const std::string quoted = "'" + std::string(relative) + "'";
  if (path.empty()) return FileStatus::Failure("empty path");
  if (path.has_root_path()) return FileStatus::Failure(quoted + " is absolute");
  if (HasParentStep(path)) return FileStatus::Failure(quoted + " has a '..' component");
  std::error_code error;
  // The root is made canonical too, since it may itself be reached through a link.
  const fs::path real_root = fs::weakly_canonical(root_, error);
  const fs::path candidate = root_ / path;
  // Skipped after an error, so that a second call cannot clear the first one's reason.
  const fs::path real = error ? fs::path() : fs::weakly_canonical(candidate, error);
  if (error) return FileStatus::Failure(quoted + ": " + error.message());
  if (!IsInside(real, real_root)) return FileStatus::Failure(quoted + " leads outside the folder");
  resolved = candidate;
  return FileStatus::Ok();
}

}  // namespace Engine
