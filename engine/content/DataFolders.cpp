/*
 * Works out the data and cache folders anew on each call, from an override if one is set and
 * otherwise from the environment, and creates them before returning. The override is a plain
 * global without a lock, so it is best set before other threads ask for a folder.
 */
#include "engine/content/DataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "flumo";

std::optional<fs::path> data_dir;

std::optional<fs::path> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return fs::path(value);
}

// Tries HOME, then the user's entry in the password database, then the working folder.
fs::path Home() {
  if (auto home = AbsoluteEnv("HOME")) return *home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::current_path();
}

// With the variable set to "/srv/x" the result is "/srv/x/flumo"; unset or relative, it is the
// fallback under the home folder, again with "flumo" added.
fs::path XdgFolder(const char* variable, const fs::path& fallback_under_home) {
  const std::optional<fs::path> base = AbsoluteEnv(variable);
  return (base ? *base : Home() / fallback_under_home) / kAppFolder;
}

fs::path Created(fs::path folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Log::Error("DataFolders: cannot create " + folder.string() + ": " + error.message());
  return folder;
}

}  // namespace

// An override is used as it is, without the application's folder name.
fs::path DataFolders::Data() {
  return Created(data_dir ? *data_dir : XdgFolder("XDG_DATA_HOME", ".local/share"));
}

fs::path DataFolders::Cache() {
  return Created(data_dir ? *data_dir / "cache" : XdgFolder("XDG_CACHE_HOME", ".cache"));
}

// Absolute, so that a later change of the working folder does not move the data.
void DataFolders::SetDataDir(fs::path dir) {
  std::error_code error;
  fs::path absolute = fs::absolute(dir, error);
  // If no absolute form can be made, the path is kept as given.
  data_dir = error ? std::move(dir) : std::move(absolute);
}

void DataFolders::Reset() {
  data_dir.reset();
}

}  // namespace Engine
