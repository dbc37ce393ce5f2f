#include "engine/content/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

FileStatus ErrnoFailure(const std::filesystem::path& file) {
  return FileStatus::Failure("cannot read " + file.string() + ": " + std::strerror(errno));
}

}  // namespace

FileStatus TextFile::Read(const std::filesystem::path& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrnoFailure(file);
  std::string contents;
  std::array<char, 16384> buffer;
  ssize_t count;
  while ((count = ::read(fd, buffer.data(), buffer.size())) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    contents.append(buffer.data(), static_cast<std::size_t>(count));
  }
  const int read_errno = errno;
  ::close(fd);
  errno = read_errno;
  if (count < 0) return ErrnoFailure(file);
  text = std::move(contents);
  return FileStatus::Ok();
}

}  // namespace Engine
