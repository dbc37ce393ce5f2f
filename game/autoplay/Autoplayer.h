#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/autoplay/AdCloser.h"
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
//
// A plan that earns its unlocks adds nothing: a level found locked is opened by playing the
// levels played before it again, a bounded number of times. Such a plan skips the games no pilot
// plays, since waiting for their end earns no stars, and ends with the map's first item centred.
class Autoplayer : public Engine::Component {
 public:
  struct Plan {
    std::vector<GameScenes> levels{GameScenes::WEIGHT_LIFTING};
    bool five_plus = true;
    bool quit_when_done = false;
    bool earn_unlocks = false;
  };

  // Every level in map order, each unlock earned by playing.
  static Plan WholeMap(bool five_plus, bool quit_when_done);
  // Whether a row of the pilot table plays this game.
  static bool HasPilot(GameScenes level);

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
  // The rate-me question between scenes: a star, then the rate button, as a child would.
  Engine::Routine AnswerRateMe();
  // Why the level cannot be played at all; empty when it can.
  std::string CannotPlay(const MapItem& item) const;
  // Plays earlier levels again until the level opens or that stops helping.
  Engine::Routine EarnUnlock(GameScenes level);
  // The levels played so far whose replay could open the level, the latest first.
  std::vector<GameScenes> Helpers(GameScenes level) const;
  // Opens the level from the map, plays it and comes back, recording the result.
  Engine::Routine Visit(GameScenes level);
  Engine::Routine BringIntoView(GameScenes level);
  Engine::Routine CentreFirstItem();
  Engine::Routine WaitForMapAtRest();
  Engine::Routine SlideTowards(bool right);
  Engine::Routine PlayLevel(GameScenes level);
  Engine::Routine ReturnToMap(GameScenes level);
  void NoteResult(GameScenes level);
  void Skip(GameScenes level, std::string reason);
  void Fail(const std::string& why);
  bool Failed() const { return !record.failure.empty(); }

  static AutoplayRecord record;
  AutoplayRecord::Result result_;
  std::vector<GameScenes> played_;  // games played by a pilot in this run, first plays in order
  VirtualFinger finger_;
  AdCloser ad_closer_{finger_};
  Gestures gestures_{finger_, [this](const std::string& why) { Fail(why); }};
};
