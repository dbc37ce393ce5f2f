/*
 * Opens a sound file and picks its decoder from the first four bytes, not from the extension. The
 * checked file handle moves into the Vorbis or WAV reader, and the format that reader reports must
 * then pass ClipFormatProblem. A failure gives nullptr, with the reason passed back through
 * `error`.
 */
#include "engine/audio/ClipReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/audio/VorbisReader.h"
#include "engine/audio/WavReader.h"

namespace Engine {
namespace {

// Without blocking on a FIFO and only for regular files of a sane size.
FileHandle OpenRegularFile(const std::filesystem::path& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::string("cannot open the file: ") + std::strerror(errno);
    return nullptr;
  }
  struct stat status {};
  // Asked of the open descriptor, not the path, so the answer holds for the very file that will be
  // read.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = "not a regular file";
  } else if (status.st_size > kMaxClipFileBytes) {
    error = "file of " + std::to_string(status.st_size) + " bytes is larger than a clip may be";
  } else if (std::FILE* file = ::fdopen(fd, "rb")) {
    // From here the FILE owns fd and closes it, so this branch must return before the ::close
    // below.
    return FileHandle(file);
  } else {
    error = std::string("cannot open the file: ") + std::strerror(errno);
  }
  ::close(fd);
  return nullptr;
}

bool StartsWith(const std::array<char, 4>& head, std::string_view magic) {
  return std::string_view(head.data(), head.size()) == magic;
}

}  // namespace

std::unique_ptr<ClipReader> ClipReader::Open(const std::filesystem::path& path,
                                             std::string& error) {
  FileHandle file = OpenRegularFile(path, error);
  if (!file) return nullptr;
  std::array<char, 4> head{};
  // A file shorter than four bytes has no head and ends in the last branch below.
  const bool has_head = std::fread(head.data(), 1, head.size(), file.get()) == head.size();
  // The decoder has to start at the first byte, so the probe is undone.
  std::rewind(file.get());
  std::unique_ptr<ClipReader> reader;
  if (has_head && StartsWith(head, "OggS"))
    reader = VorbisReader::Open(std::move(file), error);
  else if (has_head && StartsWith(head, "RIFF"))
    reader = WavReader::Open(std::move(file), error);
  else
    error = "neither Ogg Vorbis nor WAV";
  if (!reader) return nullptr;
  if (std::string problem = ClipFormatProblem(reader->Format()); !problem.empty()) {
    error = std::move(problem);
    return nullptr;
  }
  return reader;
}

}  // namespace Engine
