#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// One file of a resource folder: where it is, and the name it is addressed by (its stem).
struct ResourceFile {
  std::filesystem::path file;
  std::string name;

  bool operator==(const ResourceFile&) const = default;
};

}  // namespace Engine
