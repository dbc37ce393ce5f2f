#pragma once
#include <array>

#include "game/progress/GameHolder.h"
#include "game/progress/GameScenes.h"

// The player's progress: best stars per level, burnt kilocalories, finished games (kept in the
// prefs store), the level being played and the age mode (for the run only). What the store holds
// is read back within sane ranges and awards stop at their ends (StoredCount), so an edited or
// damaged file can neither lock the levels nor wrap a total past the int limit.
class AppData {
 public:
  static constexpr int COUNT_OF_MINIGAMES = 11;

  static AppData& GetInstance();
  // Forgets the instance, as a new process would (each run of the engine starts afresh).
  static void ResetInstance();

  int GetBurntKkal() const;
  void IncreaseBurntKkal(int kkalBurnt);
  // Stars of levels 1 to 9; the cut scenes do not count.
  int GetTotalStarsCount() const;
  int GetStarsCount(GameScenes type) const;
  void SetStars(GameScenes type, int count);
  int GetKkalToOpen(GameScenes type) const;
  bool IsGameOpened(GameScenes game) const;
  bool IsGameFivePlus() const { return isGameFivePlus_; }
  void SetIsGameFivePlus(bool five_plus) { isGameFivePlus_ = five_plus; }
  GameScenes GetCurrentGameScene() const { return currentGameScene_; }
  void SetCurrentGameScene(GameScenes scene) { currentGameScene_ = scene; }
  int GetTotalGamesPlayed() const;
  void IncreaseTotalGamesPlayed();

 private:
  AppData();
  const GameHolder& Holder(GameScenes type) const {
    return gameHolders_.at(static_cast<std::size_t>(type));
  }

  std::array<GameHolder, COUNT_OF_MINIGAMES> gameHolders_;
  int burntKkalCount_;
  bool isGameFivePlus_ = true;
  GameScenes currentGameScene_ = GameScenes::FIRST_CUT_SCENE;
};
