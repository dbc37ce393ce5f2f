#pragma once
#include <string>

#include "game/progress/GameScenes.h"

// One level's record: its best stars (kept in the prefs store) and the kilocalories that open it.
class GameHolder {
 public:
  GameHolder(GameScenes gameScene, int burntKkalToOpen);

  int GetStarsCount() const;
  // Keeps `stars` only when it beats the best so far.
  void SetStarsCount(int stars);
  int GetBurntKkalToOpen() const { return burntKkalToOpen_; }
  GameScenes GetGameSceneType() const { return gameScene_; }
  const std::string& StarsKey() const { return STARS_COUNT_IN_PLAYER_PREFS; }

 private:
  GameScenes gameScene_;
  int burntKkalToOpen_;
  std::string STARS_COUNT_IN_PLAYER_PREFS;
  int starsCount_;
};
