#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/GameScenes.h"

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  long frames = -1;  // stop after this many frames; -1 runs until the game quits
  std::string data_dir;
  std::uint64_t seed = 1;
  std::string platform = "desktop";
  std::string language;
  std::string report;
  int window_width = 1280;  // window size in the SDL backend
  int window_height = 720;
  bool fullscreen = false;
  std::string screenshot;  // render offscreen, save frame `at_frame` to this PNG file and stop
  long at_frame = 0;       // 0: the first frame where the first scene is fully shown
  bool autoplay = false;   // the game plays itself through these levels
  std::vector<GameScenes> autoplay_levels;
  bool autoplay_all = false;  // the whole map, earning every unlock by playing
  // The age mode, 2 (two-plus) or 5 (five-plus); 0 when not asked for (the autoplayer picks 5).
  int age = 0;
  // Input scripts: `input` is played into the run, `record` receives the run's input.
  std::string input;
  std::string record;
  // The desktop's ads also come from the test network (the ads settings' use_dummy_ads).
  bool dummy_ads = false;
  bool help = false;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // empty when the command line was understood
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();
