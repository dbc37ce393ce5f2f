/*
 * Writes a file by filling an exclusively created temporary beside it, flushing that, renaming it
 * over the target and flushing the folder. The order matters: a rename before the flush could
 * expose a file whose contents are not on the disk yet. The write and rename steps go through
 * replaceable function pointers, shared by the whole process and not locked, so they should be
 * swapped only while no write is running. Temporaries left by a killed process are found again by
 * their name, which carries the writer's pid.
 */
#include "engine/content/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKillVariable = "FLUMO_KILL_AT_SAVE";
constexpr std::string_view kTemporaryTag = ".tmp";
constexpr int kNameAttempts = 16;

ssize_t RealWrite(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}
int RealRename(const char* from, const char* to) {
  return std::rename(from, to);
}

AtomicFile::WriteFunction write_step = &RealWrite;
AtomicFile::RenameFunction rename_step = &RealRename;
std::atomic<unsigned> temporary_count{0};

// SIGKILL cannot be caught, so no destructor or cleanup runs and the disk stays as a crash at this
// point would leave it.
void StopIfAskedAt(std::string_view point) {
  const char* asked = std::getenv(kKillVariable);
  if (asked && point == asked) ::kill(::getpid(), SIGKILL);
}

// Reads errno, so it has to run before any other call that may change it.
FileStatus ErrnoFailure(const std::string& what, const fs::path& path) {
  return FileStatus::Failure(what + " " + path.string() + ": " + std::strerror(errno));
}

// Loops because a write may take only part of the data: if 4 of 10 bytes are written, the next
// round offers the remaining 6. Empty contents succeed without a call.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write_step(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of nothing sets no errno; EIO gives the failure a reason, and returning keeps the
    // loop from spinning.
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The pid keeps processes apart, the count keeps this process's writes apart, and the random
// part keeps apart hosts that share a folder.
fs::path TemporaryName(const fs::path& file) {
  static thread_local std::mt19937 random{std::random_device{}()};
  std::string name = file.filename().string();
  name += kTemporaryTag;
  name += "-" + std::to_string(::getpid()) + "-" + std::to_string(++temporary_count) + "-" +
          std::to_string(random() & 0xffffff);
  return file.parent_path() / name;
}

struct Created {
  int fd = -1;
  fs::path path;
};

// Only a name that is already taken leads to another try; other errors would repeat, so they
// return at once with fd at -1 and errno set.
Created CreateTemporary(const fs::path& file) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    Created created{-1, TemporaryName(file)};
    created.fd =
        ::open(created.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (created.fd >= 0 || errno != EEXIST) return created;
  }
  return {};
}

// Takes over fd and closes it on every return. The text goes out in two parts, 2 and then 3 bytes
// for a text of 5, so that the "write" stop point falls on a partly written file.
FileStatus WriteDurably(int fd, const fs::path& path, std::string_view contents) {
  const std::size_t half = contents.size() / 2;
  bool written = WriteAll(fd, contents.substr(0, half));
  StopIfAskedAt("write");
  written = written && WriteAll(fd, contents.substr(half));
  StopIfAskedAt("fsync");
  written = written && ::fsync(fd) == 0;
  // close may overwrite errno, so the reason for an earlier failure is kept and put back.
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

// The pid in "<file>.tmp-<pid>-...", or 0 for the fixed-name temporary of old versions.
pid_t WriterOf(std::string_view suffix) {
  if (suffix.empty()) return 0;
  suffix.remove_prefix(1);
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), pid);
  return error == std::errc() && end != suffix.data() ? pid : 0;
}

// Signal 0 only tests for the process; an error other than ESRCH, such as EPERM, means that it
// exists. This process counts as not running, so its own leftovers can go.
bool IsRunning(pid_t pid) {
  return pid > 0 && pid != ::getpid() && (::kill(pid, 0) == 0 || errno != ESRCH);
}

// For "a.json", both "a.json.tmp" and "a.json.tmp-12-1-5" match, but "a.json.tmpx" does not.
bool IsTemporaryOf(const fs::path& file, const fs::path& other) {
  const std::string prefix = file.filename().string() + std::string(kTemporaryTag);
  const std::string name = other.filename().string();
  if (!name.starts_with(prefix)) return false;
  return name.size() == prefix.size() || name[prefix.size()] == '-';
}

}  // namespace

FileStatus AtomicFile::Write(const fs::path& file, std::string_view contents) {
  const Created temporary = CreateTemporary(file);
  if (temporary.fd < 0) return ErrnoFailure("cannot create a temporary for", file);
  if (FileStatus status = WriteDurably(temporary.fd, temporary.path, contents); !status) {
    ::unlink(temporary.path.c_str());
    return status;
  }
  StopIfAskedAt("rename");
  if (rename_step(temporary.path.c_str(), file.c_str()) != 0) {
    // The message is built before unlink, which could change errno.
    FileStatus status = ErrnoFailure("cannot replace", file);
    ::unlink(temporary.path.c_str());
    return status;
  }
  StopIfAskedAt("folder-sync");
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // A failure here is reported although the new contents are already in place under the final
  // name.
  return SyncFolder(folder);
}

// Must not overlap a Write of the same file in this process, whose temporary would be removed too.
// A folder that cannot be listed yields an empty result.
std::vector<fs::path> AtomicFile::RemoveStaleTemporaries(const fs::path& file) {
  std::vector<fs::path> removed;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::size_t prefix = file.filename().string().size() + kTemporaryTag.size();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (!IsTemporaryOf(file, path)) continue;
    if (IsRunning(WriterOf(path.filename().string().substr(prefix)))) continue;
    // unlink(2) refuses folders and removes a link, not what it points to.
    if (::unlink(path.c_str()) == 0) removed.push_back(path);
  }
  return removed;
}

void AtomicFile::SetWriteForTest(WriteFunction write) {
  write_step = write ? write : &RealWrite;
}

void AtomicFile::SetRenameForTest(RenameFunction rename) {
  rename_step = rename ? rename : &RealRename;
}

}  // namespace Engine
