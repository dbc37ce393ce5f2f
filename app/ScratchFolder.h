#pragma once
#include <filesystem>

// A fresh, empty folder of its own under the system's temporary folder, removed with its
// contents when this ends. Empty `Path()` when none could be made.
class ScratchFolder {
 public:
  explicit ScratchFolder(const char* prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
