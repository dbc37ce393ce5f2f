#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/autoplay/AutoplayRecord.h"
#include "game/autoplay/Gestures.h"
#include "game/autoplay/VirtualFinger.h"
#include "game/progress/GameScenes.h"

class MapItem;

// Plays the game as a child would, with nothing but a finger on the screen: picks an age in the
// main menu, finds each asked-for level on the map, opens it, plays it (weight lifting well, any
// other level by waiting for its end), goes back to the map from the end panel, and records what
// it did, with each game's kilocalories and stars. A game is played well by its pilot, one row
// of the pilot table in Autoplayer.cpp. Presses land where the buttons and items are drawn, through
// the engine's pointer.
//
// Levels that need more kilocalories than are stored are opened first by raising the stored
// total (the progress store's own operation, as a developer would); story scenes that need more
// stars, and levels whose scene is not in the build, are skipped and recorded as such.
class Autoplayer : public Engine::Component {
 public:
  struct Plan {
    std::vector<GameScenes> levels{GameScenes::WEIGHT_LIFTING};
    bool five_plus = true;
    bool quit_when_done = false;
  };

  Plan plan;

  // Opens the plan's locked levels at once and makes the autoplayer, on its own persistent
  // object, once the start scene is up.
  static void Install(Plan plan);
  // What the autoplayer of this run did so far.
  static const AutoplayRecord& Record() { return record; }

  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Play();
  // Raises the stored kilocalories to what the plan's levels need; returns the rise.
  static int OpenLockedLevels(const Plan& plan);
  Engine::Routine OpenMap();
  Engine::Routine BringIntoView(GameScenes level);
  Engine::Routine SlideTowards(bool right);
  Engine::Routine PlayLevel(GameScenes level);
  Engine::Routine ReturnToMap(GameScenes level);
  void NoteResult(GameScenes level);
  void Skip(GameScenes level, std::string reason);
  void Fail(const std::string& why);
  bool Failed() const { return !record.failure.empty(); }

  static AutoplayRecord record;
  AutoplayRecord::Result result_;
  VirtualFinger finger_;
  Gestures gestures_{finger_, [this](const std::string& why) { Fail(why); }};
};
