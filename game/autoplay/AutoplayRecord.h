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
  // One level played to its end and back on the map: a game to its end panel, or a story scene
  // that ran by itself.
  struct Result {
    std::string level;
    bool story = false;  // a story scene: it has no age, kilocalories or stars
    int age = 5;         // the age mode it was played in: 2 or 5
    int kkal = 0;        // of this game
    int stars = 0;       // of this game, as the panel showed them
    double seconds = 0;  // game time from its scene coming up to the map coming back
  };
  // A level found locked that earlier levels were played again to open.
  struct Unlock {
    std::string level;
    std::vector<std::string> replayed;  // in the order played
    bool opened = false;
  };

  // A long list of levels keeps only the latest of these.
  static constexpr std::size_t kKept = 256;

  bool requested = false;
  Engine::RecentList<std::string> levels_played{kKept};  // played to the end and back
  Engine::RecentList<Result> results{kKept};             // one per level played, in order
  Engine::RecentList<Skip> skipped{kKept};
  Engine::RecentList<Unlock> unlocks{kKept};
  int kkal_added = 0;         // raised to open locked levels before the first one
  int ads_closed = 0;         // full-screen ads it closed
  int ads_closed_by_tap = 0;  // of these, by tapping their close button where it was drawn
  bool finished = false;
  std::string failure;  // why it stopped early; empty otherwise
};
