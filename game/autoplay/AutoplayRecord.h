#pragma once
#include <string>
#include <vector>

#include "engine/core/RecentList.h"

// What the autoplayer did in this run, for the run report.
struct AutoplayRecord {
  struct Skip {
    std::string level;
    std::string reason;
  };
  // One game played to its end panel.
  struct Result {
    std::string level;
    int age = 5;    // the age mode it was played in: 2 or 5
    int kkal = 0;   // of this game
    int stars = 0;  // of this game, as the panel showed them
  };

  // A long list of levels keeps only the latest of these.
  static constexpr std::size_t kKept = 256;

  bool requested = false;
  Engine::RecentList<std::string> levels_played{kKept};  // played to the end panel and back
  Engine::RecentList<Result> results{kKept};             // one per level played, in order
  Engine::RecentList<Skip> skipped{kKept};
  int kkal_added = 0;  // raised to open locked levels before the first one
  bool finished = false;
  std::string failure;  // why it stopped early; empty otherwise
};
