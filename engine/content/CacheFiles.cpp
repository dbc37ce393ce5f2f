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

FileStatus Resolve(std::string_view path, fs::path& file) {
  return ConfinedFolder(DataFolders::Cache()).Resolve(path, file);
}

}  // namespace

bool CacheFiles::Exists(std::string_view path) {
  fs::path file;
  std::error_code error;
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
  fs::create_directories(file.parent_path(), error);
  if (error) return FileStatus::Failure("cannot create " + file.parent_path().string());
  return AtomicFile::Write(file, text);
}

FileStatus CacheFiles::Delete(std::string_view path) {
  fs::path file;
  if (FileStatus status = Resolve(path, file); !status) return status;
  std::error_code error;
  fs::remove(file, error);
  if (error) return FileStatus::Failure("cannot delete " + file.string() + ": " + error.message());
  return FileStatus::Ok();
}

}  // namespace Engine
