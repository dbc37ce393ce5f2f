#pragma once
#include <filesystem>
#include <string_view>

#include "engine/content/FileStatus.h"

namespace Engine {

// A folder that relative paths may not leave: no absolute paths, no ".." components, and no
// symbolic link that leads outside. Content and cache files come from paths built out of
// downloaded or authored text, so every such path is checked before it touches the disk.
class ConfinedFolder {
 public:
  explicit ConfinedFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  // Sets `resolved` to the full path of `relative` inside the folder, or tells why it is refused.
  // The file need not exist; links in the part that exists are followed.
  FileStatus Resolve(std::string_view relative, std::filesystem::path& resolved) const;

 private:
  std::filesystem::path root_;
};

}  // namespace Engine
