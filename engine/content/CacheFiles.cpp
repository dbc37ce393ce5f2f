/*
 * Gives text-file operations on paths relative to the cache folder. Each operation first passes
 * its path through Resolve and touches the file only when that succeeds, so a new operation must
 * do the same. Reading and writing are then handed to TextFile and AtomicFile, and failures come
 * back as a FileStatus.
 */
#include "engine/content/CacheFiles.h"

#include <filesystem>
#include <system_error>

#include "engine/content/AtomicFile.h"
#include "engine/content/ConfinedFolder.h"
#include "engine/content/DataFolders.h"
#include "engine/content/TextFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The folder is asked for on each call, so a change of data folder takes effect at once.
FileStatus Resolve(std::string_view path, fs::path& file) {
  return ConfinedFolder(DataFolders::Cache()).Resolve(path, file);
}

}  // namespace

bool CacheFiles::Exists(std::string_view path) {
  fs::path file;
  std::error_code error;
  // A refused path, a folder and a failed query all give false; the error code keeps the query
  // from throwing.
  return Resolve(path, file) && fs::is_regular_file(file, error);
}

FileStatus CacheFiles::ReadText(std::string_view path, std::string& text) {
  fs::path file;
  if (FileStatus status = Resolve(path, file); !status) return status;
  return TextFile::Read(file, text);
}

FileStatus CacheFiles::WriteText(std::string_view path, std::string_view text) {
  fs::path file;
  if (FileStatus status = Resolve(path, file); !status) return status;
  std::error_code error;
  // Runs after Resolve, so folders are made only for a path that was accepted.
  fs::create_directories(file.parent_path(), error);
  if (error) return FileStatus::Failure("cannot create " + file.parent_path().string());
  return AtomicFile::Write(file, text);
}

FileStatus CacheFiles::Delete(std::string_view path) {
  fs::path file;
  if (FileStatus status = Resolve(path, file); !status) return status;
  std::error_code error;
  // A missing file sets no error here, which is why it counts as success.
  fs::remove(file, error);
  if (error) return FileStatus::Failure("cannot delete " + file.string() + ": " + error.message());
  return FileStatus::Ok();
}

// `removed` starts at zero and grows per entry, so after a failure it tells how many went before
// it.
FileStatus CacheFiles::DeleteAllBut(std::string_view path, std::string_view keep, int& removed) {
  removed = 0;
  fs::path folder;
  if (FileStatus status = Resolve(path, folder); !status) return status;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return FileStatus::Ok();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().filename() == keep) continue;
    // remove_all does not follow links, so a planted link cannot take files from elsewhere.
    fs::remove_all(entry.path(), error);
    if (error)
      return FileStatus::Failure("cannot delete " + entry.path().string() + ": " + error.message());
    ++removed;
  }
  if (error) return FileStatus::Failure("cannot list " + folder.string() + ": " + error.message());
  return FileStatus::Ok();
}

}  // namespace Engine
