/*
 * Reads a regular file into memory in chunks and reports failure as a FileStatus with a message
 * naming the file. The open descriptor is checked for type and size before reading, and the cap is
 * checked again as data arrives. A link is followed, unlike in RegularFile.
 */
#include "engine/content/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

// Takes its reason from errno, so call it before another system call can change that.
FileStatus ErrnoFailure(const std::filesystem::path& file) {
  return FileStatus::Failure("cannot read " + file.string() + ": " + std::strerror(errno));
}

FileStatus Refused(const std::filesystem::path& file, const std::string& why) {
  return FileStatus::Failure("cannot read " + file.string() + ": " + why);
}

FileStatus TooLarge(const std::filesystem::path& file, std::size_t max_bytes) {
  return Refused(file, "larger than " + std::to_string(max_bytes) + " bytes");
}

// Reads at most `max_bytes` + 1 bytes, so that a file that grew after the check is still caught.
FileStatus ReadAll(int fd, const std::filesystem::path& file, std::size_t max_bytes,
                   std::string& contents) {
  std::array<char, 16384> buffer;
  for (;;) {
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    if (count == 0) return FileStatus::Ok();
    // A signal interrupted the read before any data came, so it is simply tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return ErrnoFailure(file);
    contents.append(buffer.data(), static_cast<std::size_t>(count));
    // Tested after each chunk: with a cap of 20000, the first 16384 bytes pass, and a second full
    // chunk makes 32768 and is refused.
    if (contents.size() > max_bytes) return TooLarge(file, max_bytes);
  }
}

}  // namespace

FileStatus TextFile::Read(const std::filesystem::path& file, std::string& text,
                          std::size_t max_bytes) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ErrnoFailure(file);
  struct stat info {};
  FileStatus status = FileStatus::Ok();
  std::string contents;
  if (::fstat(fd, &info) != 0)
    status = ErrnoFailure(file);
  else if (S_ISDIR(info.st_mode))
    status = Refused(file, std::strerror(EISDIR));
  else if (!S_ISREG(info.st_mode))
    status = Refused(file, "not a regular file");
  else if (static_cast<std::uintmax_t>(info.st_size) > max_bytes)
    status = TooLarge(file, max_bytes);
  else
    status = ReadAll(fd, file, max_bytes, contents);
  // close may overwrite errno, so the value from the steps above is put back for the caller.
  const int read_errno = errno;
  ::close(fd);
  errno = read_errno;
  // On failure the caller's text stays as it was, and a partial read is dropped.
  if (status) text = std::move(contents);
  return status;
}

}  // namespace Engine
