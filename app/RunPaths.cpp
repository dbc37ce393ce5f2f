/*
 * Tests the output places and words the first problem found; error codes are used so that a failed
 * test becomes a message, not an exception.
 */
#include "app/RunPaths.h"

#include <unistd.h>

#include <system_error>

namespace fs = std::filesystem;

std::string PrepareDataFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot create the data folder " + folder.string() + ": " + error.message();
  if (!fs::is_directory(folder, error))
    return "the data folder " + folder.string() + " is not a folder";
  // Creating files in a folder takes search permission as well as write permission, hence both
  // bits.
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "the data folder " + folder.string() + " cannot be written";
  return "";
}

std::string CheckOutputFolder(const std::string& option, const fs::path& file) {
  const fs::path folder = file.parent_path();
  std::error_code error;
  // A bare name such as out.json has no parent and goes into the working folder.
  if (folder.empty() || fs::is_directory(folder, error)) return "";
  return option + " " + file.string() + ": the folder " + folder.string() + " does not exist";
}
