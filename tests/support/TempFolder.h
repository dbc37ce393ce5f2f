#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace Testing {

// A fresh, uniquely named folder under the system's temporary folder, removed afterwards: test
// trees run at the same time (a sanitizer build beside the normal one) never share one.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "flumo-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::filesystem::filesystem_error("mkdtemp", pattern,
                                              std::error_code(errno, std::generic_category()));
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return path_ / relative;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace Testing
