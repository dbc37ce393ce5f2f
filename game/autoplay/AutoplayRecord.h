#pragma once
#include <string>
#include <vector>

// What the autoplayer did in this run, for the run report.
struct AutoplayRecord {
  struct Skip {
    std::string level;
    std::string reason;
  };

  bool requested = false;
  std::vector<std::string> levels_played;  // played through to the end panel and back
  std::vector<Skip> skipped;
  int kkal_added = 0;  // raised to open locked levels before the first one
  bool finished = false;
  std::string failure;  // why it stopped early; empty otherwise
};
