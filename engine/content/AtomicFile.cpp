#include "engine/content/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace Engine {
namespace {

namespace fs = std::filesystem;

int RealRename(const char* from, const char* to) {
  return std::rename(from, to);
}

AtomicFile::RenameFunction rename_step = &RealRename;

FileStatus ErrnoFailure(const std::string& what, const fs::path& path) {
  return FileStatus::Failure(what + " " + path.string() + ": " + std::strerror(errno));
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

FileStatus WriteDurably(const fs::path& path, std::string_view contents) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return ErrnoFailure("cannot create", path);
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  const int saved_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) errno = saved_errno;
  if (!written || !closed) return ErrnoFailure("cannot write", path);
  return FileStatus::Ok();
}

FileStatus SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ErrnoFailure("cannot open folder", folder);
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced ? FileStatus::Ok() : ErrnoFailure("cannot flush folder", folder);
}

}  // namespace

fs::path AtomicFile::TemporaryFor(const fs::path& file) {
  fs::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

FileStatus AtomicFile::Write(const fs::path& file, std::string_view contents) {
  const fs::path temporary = TemporaryFor(file);
  if (FileStatus status = WriteDurably(temporary, contents); !status) {
    ::unlink(temporary.c_str());
    return status;
  }
  if (rename_step(temporary.c_str(), file.c_str()) != 0) {
    FileStatus status = ErrnoFailure("cannot replace", file);
    ::unlink(temporary.c_str());
    return status;
  }
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return SyncFolder(folder);
}

void AtomicFile::SetRenameForTest(RenameFunction rename) {
  rename_step = rename ? rename : &RealRename;
}

}  // namespace Engine
