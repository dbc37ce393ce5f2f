/*
 * Tests candidate folders on disk and hands back the first that exists, or an error line naming
 * what was tried.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace

AssetsFolder FindAssetsFolder(const fs::path& executable, const char* assets_env) {
  std::error_code error;
  if (assets_env && *assets_env) {
    const fs::path asked = fs::absolute(assets_env, error);
    if (IsFolder(asked)) return {asked, ""};
    return {{}, "FLUMO_ASSETS is " + std::string(assets_env) + ", which is not a folder"};
  }
  const fs::path dir = executable.parent_path();
  const fs::path beside = dir / "assets";
  // For /usr/bin/flumo this gives /usr/share/flumo/assets; the `..` is folded as text, without
  // following links.
  const fs::path installed = (dir / "../share/flumo/assets").lexically_normal();
  for (const fs::path& candidate : {beside, installed})
    if (IsFolder(candidate)) return {candidate, ""};
  return {{},
          "no assets folder found (looked for " + beside.string() + " and " + installed.string() +
              "); set FLUMO_ASSETS to the game's assets folder"};
}
