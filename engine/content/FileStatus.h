#pragma once
#include <string>
#include <utility>

namespace Engine {

// The outcome of a file operation. The reason for a failure is returned, not logged, so that the
// caller can log it with its own context.
class FileStatus {
 public:
  static FileStatus Ok() { return FileStatus(); }
  static FileStatus Failure(std::string reason) {
    FileStatus status;
    status.error_ = reason.empty() ? "unknown failure" : std::move(reason);
    return status;
  }

  explicit operator bool() const { return error_.empty(); }
  // Empty when the operation worked.
  const std::string& Error() const { return error_; }

 private:
  FileStatus() = default;
  std::string error_;
};

}  // namespace Engine
