#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  long frames = -1;  // stop after this many frames; -1 runs until the game quits
  std::string data_dir;
  std::uint64_t seed = 1;
  std::string platform = "desktop";
  std::string language;
  std::string report;
  bool help = false;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // empty when the command line was understood
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();
