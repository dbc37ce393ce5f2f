/*
 * Opens a path once and makes every check on the open descriptor, so the file that is tested is
 * the one that is read. Read turns an open error into a Result, or hands the descriptor to
 * ReadOpen and closes it whatever the outcome. The caller's text is replaced only when the outcome
 * is Read.
 */
#include "engine/content/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

using Outcome = RegularFile::Outcome;
using Result = RegularFile::Result;

Result Failure(Outcome outcome, const std::filesystem::path& file, const std::string& why) {
  return {outcome, file.string() + " " + why};
}

Result OpenFailure(const std::filesystem::path& file, int error) {
  if (error == ENOENT) return Failure(Outcome::Missing, file, "does not exist");
  // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
  if (error == ELOOP) return Failure(Outcome::Unreadable, file, "is a link, not a regular file");
  return Failure(Outcome::Unreadable, file,
                 std::string("cannot be opened: ") + std::strerror(error));
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

Result TooLarge(const std::filesystem::path& file, std::size_t max_bytes) {
  return Failure(Outcome::TooLarge, file, "is larger than " + std::to_string(max_bytes) + " bytes");
}

// Reads at most one byte past the cap, so that a file that grows while it is read is caught too.
Result ReadOpen(int fd, const std::filesystem::path& file, std::size_t max_bytes,
                std::string& text) {
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return Failure(Outcome::Unreadable, file,
                   std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode))
    return Failure(Outcome::Unreadable, file, std::string("is ") + KindOf(info.st_mode));
  if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) return TooLarge(file, max_bytes);
  // The extra byte leaves room to see the end: a 10-byte file gets an 11-byte buffer, the first
  // read can fill 10, and the next returns 0 without growing it.
  std::string contents(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    // The buffer is full, so the file grew after fstat. With a cap of 100 and a first size of 30,
    // the buffer goes 31, 62, 101; filling all 101 proves the file is too large. Growing first
    // also avoids a zero-length read, which would look like the end.
    if (used == contents.size()) {
      if (used > max_bytes) return TooLarge(file, max_bytes);
      contents.resize(std::min(contents.size() * 2, max_bytes + 1));
    }
    const ssize_t count = ::read(fd, contents.data() + used, contents.size() - used);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0)
      return Failure(Outcome::Unreadable, file,
                     std::string("cannot be read: ") + std::strerror(errno));
    if (count == 0) break;
    used += static_cast<std::size_t>(count);
  }
  contents.resize(used);
  text = std::move(contents);
  return {Outcome::Read, {}};
}

}  // namespace

Result RegularFile::Read(const std::filesystem::path& file, std::size_t max_bytes,
                         std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OpenFailure(file, errno);
  Result result = ReadOpen(fd, file, max_bytes, text);
  ::close(fd);
  return result;
}

}  // namespace Engine
