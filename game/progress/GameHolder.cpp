#include "game/progress/GameHolder.h"

#include "engine/content/PrefsStore.h"
#include "foundation/NextFrameCall.h"

GameHolder::GameHolder(GameScenes gameScene, int burntKkalToOpen)
    : gameScene_(gameScene),
      burntKkalToOpen_(burntKkalToOpen),
      STARS_COUNT_IN_PLAYER_PREFS("starsCount_" + std::to_string(static_cast<int>(gameScene))),
      starsCount_(GetStarsCount()) {}

int GameHolder::GetStarsCount() const {
  return Engine::PrefsStore::GetInt(STARS_COUNT_IN_PLAYER_PREFS, 0);
}

void GameHolder::SetStarsCount(int stars) {
  if (starsCount_ >= stars) return;
  starsCount_ = stars;
  Engine::PrefsStore::SetInt(STARS_COUNT_IN_PLAYER_PREFS, stars);
  // A phone is usually killed rather than quit: keep the result now.
  TOLM::NextFrameCall::SavePrefs();
}
