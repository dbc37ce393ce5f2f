#pragma once
#include <filesystem>
#include <string>

// Where the game's built-in resources are, found from the executable rather than the working
// folder, so that `flumo` runs the same from anywhere.
struct AssetsFolder {
  std::filesystem::path path;
  std::string error;  // one line for the player when no folder was found; empty otherwise
};

// In this order: `assets_env` ($FLUMO_ASSETS) when not empty, which must then be a folder; else
// `assets` beside the executable (the build tree links it there); else
// `../share/flumo/assets` from the executable's folder (an installed game).
AssetsFolder FindAssetsFolder(const std::filesystem::path& executable, const char* assets_env);
