/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction,
 * throwing no file system errors.
 */
#include "app/ScratchFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const char* prefix) {
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  if (error) return;
  std::string pattern = (temp / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp replaces the six X's in place, so `pattern` then holds the real path.
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}
