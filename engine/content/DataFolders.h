#pragma once
#include <filesystem>

namespace Engine {

// Where the game keeps what it writes. The data folder holds the prefs store; the temporary-cache
// folder holds downloads that may be thrown away at any time.
//   data:  $XDG_DATA_HOME/flumo, else ~/.local/share/flumo
//   cache: $XDG_CACHE_HOME/flumo, else ~/.cache/flumo
// Relative XDG values are ignored, as the XDG rules ask. `SetDataDir` (the command line's
// "--data-dir DIR") moves both: data = DIR, cache = DIR/cache.
class DataFolders {
 public:
  // Both create the folder when it is missing (a failure is logged; the path is still returned).
  static std::filesystem::path Data();
  static std::filesystem::path Cache();

  static void SetDataDir(std::filesystem::path dir);
  static void Reset();
};

}  // namespace Engine
