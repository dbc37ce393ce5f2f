/*
 * Loads one level's best stars on construction and writes them back only when they improve.
 */
#include "game/progress/GameHolder.h"

#include "engine/content/PrefsStore.h"
#include "foundation/NextFrameCall.h"
#include "game/progress/StoredCount.h"

// Members initialise in the order of their declaration, so the key, such as starsCount_3, must
// stay declared before starsCount_, which is loaded with it.
GameHolder::GameHolder(GameScenes gameScene, int burntKkalToOpen)
    : gameScene_(gameScene),
      burntKkalToOpen_(burntKkalToOpen),
      STARS_COUNT_IN_PLAYER_PREFS("starsCount_" + std::to_string(static_cast<int>(gameScene))),
      starsCount_(StoredCount::Load(STARS_COUNT_IN_PLAYER_PREFS, StoredCount::kMaxStars)) {}

int GameHolder::GetStarsCount() const {
  return StoredCount::Read(STARS_COUNT_IN_PLAYER_PREFS, StoredCount::kMaxStars);
}

void GameHolder::SetStarsCount(int stars) {
  if (starsCount_ >= stars) return;
  starsCount_ = stars;
  Engine::PrefsStore::SetInt(STARS_COUNT_IN_PLAYER_PREFS, stars);
  // A phone is usually killed rather than quit: keep the result now.
  TOLM::NextFrameCall::SavePrefs();
}
