/*
 * Holds the progress singleton and passes its counts between memory and the prefs store. The
 * constructor loads the star records and the kilocalories through StoredCount; later awards are
 * written to the store and a save is requested from NextFrameCall. A level counts as open once the
 * burnt kilocalories reach its holder's threshold.
 */
#include "game/progress/AppData.h"

#include <algorithm>
#include <memory>

#include "engine/content/PrefsStore.h"
#include "engine/runtime/RunState.h"
#include "foundation/NextFrameCall.h"
#include "game/progress/StoredCount.h"

namespace {

constexpr const char* kKkalKey = "score0x243";
constexpr const char* kGamesPlayedKey = "games_played_total_228";

std::unique_ptr<AppData>& Instance() {
  static std::unique_ptr<AppData> instance;
  return instance;
}

// Levels 0 to 2 are open from the start; level n from 3 on needs 700 × n kilocalories.
int ThresholdOf(int level) {
  return level < 3 ? 0 : 700 * level;
}

template <std::size_t... I>
std::array<GameHolder, sizeof...(I)> MakeHolders(std::index_sequence<I...>) {
  // GameHolder has no default constructor, so the index pack builds all eleven in place, each at
  // the position of its GameScenes value. Index 3 gets 2100 kilocalories and index 10 gets 7000.
  return {GameHolder(static_cast<GameScenes>(I), ThresholdOf(static_cast<int>(I)))...};
}

}  // namespace

// Registers ResetInstance with the engine's run state; once it has been called, the next
// GetInstance loads everything from the store again.
const Engine::RunState::Registration kRunState{Engine::RunLayer::Game, "AppData",
                                               &AppData::ResetInstance};
AppData& AppData::GetInstance() {
  if (!Instance()) Instance().reset(new AppData());
  return *Instance();
}

void AppData::ResetInstance() {
  Instance().reset();
}

AppData::AppData()
    : gameHolders_(MakeHolders(std::make_index_sequence<COUNT_OF_MINIGAMES>())),
      burntKkalCount_(StoredCount::Load(kKkalKey, StoredCount::kMaxKkal)) {
  // Called only for its warning about an out-of-range value; the count itself is read from the
  // store when it is asked for.
  StoredCount::Load(kGamesPlayedKey, StoredCount::kMaxGames);
}

int AppData::GetBurntKkal() const {
  return StoredCount::Read(kKkalKey, StoredCount::kMaxKkal);
}

void AppData::IncreaseBurntKkal(int kkalBurnt) {
  burntKkalCount_ = StoredCount::Add(burntKkalCount_, kkalBurnt, StoredCount::kMaxKkal);
  Engine::PrefsStore::SetInt(kKkalKey, burntKkalCount_);
  TOLM::NextFrameCall::SavePrefs();
}

int AppData::GetTotalStarsCount() const {
  int total = 0;
  for (int level = 1; level <= 9; ++level) total += GetStarsCount(static_cast<GameScenes>(level));
  return total;
}

int AppData::GetStarsCount(GameScenes type) const {
  return Holder(type).GetStarsCount();
}

void AppData::SetStars(GameScenes type, int count) {
  // at() throws std::out_of_range for a value outside the eleven levels. The cap keeps a new best
  // at 5 or less.
  gameHolders_.at(static_cast<std::size_t>(type))
      .SetStarsCount(std::min(count, StoredCount::kMaxStars));
}

int AppData::GetKkalToOpen(GameScenes type) const {
  return Holder(type).GetBurntKkalToOpen();
}

bool AppData::IsGameOpened(GameScenes game) const {
  return burntKkalCount_ >= Holder(game).GetBurntKkalToOpen();
}

int AppData::GetTotalGamesPlayed() const {
  return StoredCount::Read(kGamesPlayedKey, StoredCount::kMaxGames);
}

void AppData::IncreaseTotalGamesPlayed() {
  Engine::PrefsStore::SetInt(kGamesPlayedKey,
                             StoredCount::Add(GetTotalGamesPlayed(), 1, StoredCount::kMaxGames));
  TOLM::NextFrameCall::SavePrefs();
}
