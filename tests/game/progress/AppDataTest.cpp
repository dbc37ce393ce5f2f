/*
 * Checks how the player's progress is loaded from the stored preferences, changed through AppData
 * and saved again. Each test starts the game in a harness, puts stored values in place where it
 * needs them, and then works on the AppData singleton. Resetting the instance stands for a new
 * run: the next GetInstance builds it afresh, and only what was stored comes back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/content/PrefsStore.h"
#include "game/GameSetup.h"
#include "game/progress/AppData.h"
#include "game/progress/StoredCount.h"
#include "tests/support/Harness.h"

namespace {

using Engine::PrefsStore;

class AppDataTest : public ::testing::Test {
 protected:
  AppDataTest() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
  }
  // The singleton outlives the fixture, so without the reset the next test would start with this
  // one's progress.
  ~AppDataTest() override { AppData::ResetInstance(); }
  Testing::Harness harness;
};

TEST_F(AppDataTest, FreshInstallOpensOnlyTheFirstThreeLevels) {
  AppData& data = AppData::GetInstance();
  EXPECT_EQ(data.GetBurntKkal(), 0);
  for (int level = 0; level < AppData::COUNT_OF_MINIGAMES; ++level) {
    const auto scene = static_cast<GameScenes>(level);
    EXPECT_EQ(data.GetStarsCount(scene), 0);
    EXPECT_EQ(data.IsGameOpened(scene), level <= 2) << level;
  }
  EXPECT_EQ(data.GetKkalToOpen(GameScenes::EXERSIZE_BIKE), 2100);
  EXPECT_EQ(data.GetKkalToOpen(GameScenes::SECOND_CUT_SCENE), 7000);
  EXPECT_TRUE(data.IsGameFivePlus());
  EXPECT_EQ(data.GetCurrentGameScene(), GameScenes::FIRST_CUT_SCENE);
}

TEST_F(AppDataTest, ThresholdIsInclusiveAndAFreshTotalOpensAtOnce) {
  // Written before the test first asks for AppData, so the total counts as stored progress. 2000 +
  // 99 = 2099 stays one short of the 2100 needed, and one more reaches it exactly.
  PrefsStore::SetInt("score0x243", 2000);
  AppData& data = AppData::GetInstance();
  data.IncreaseBurntKkal(99);
  EXPECT_FALSE(data.IsGameOpened(GameScenes::EXERSIZE_BIKE));
  data.IncreaseBurntKkal(1);
  EXPECT_TRUE(data.IsGameOpened(GameScenes::EXERSIZE_BIKE));
  EXPECT_EQ(PrefsStore::GetInt("score0x243"), 2100);
}

TEST_F(AppDataTest, BestStarsAreKeptAndCappedAtFive) {
  AppData& data = AppData::GetInstance();
  // 9 is cut to 5, and the later 3 does not lower that best. The -2 is no better than nothing, so
  // not even a key is written for it.
  data.SetStars(GameScenes::RUNNING, 9);
  data.SetStars(GameScenes::RUNNING, 3);
  data.SetStars(GameScenes::KICK_BOXING, -2);
  EXPECT_EQ(PrefsStore::GetInt("starsCount_1"), 5);
  EXPECT_FALSE(PrefsStore::HasKey("starsCount_5"));
}

TEST_F(AppDataTest, TotalStarsSkipTheCutScenes) {
  PrefsStore::SetInt("starsCount_0", 5);
  PrefsStore::SetInt("starsCount_10", 5);
  PrefsStore::SetInt("starsCount_4", 3);
  PrefsStore::SetInt("starsCount_9", 2);
  // Only levels 4 and 9 count, 3 + 2 = 5. With the cut scenes 0 and 10 the sum would be 15.
  EXPECT_EQ(AppData::GetInstance().GetTotalStarsCount(), 5);
}

TEST_F(AppDataTest, ResultsAreSavedAtTheNextFrameWithoutAQuit) {
  AppData& data = AppData::GetInstance();
  data.IncreaseBurntKkal(250);
  data.SetStars(GameScenes::WEIGHT_LIFTING, 2);
  data.IncreaseTotalGamesPlayed();
  const int before = PrefsStore::SaveCount();
  harness.RunFrames(1);
  // Three changes in one frame share a single save.
  EXPECT_EQ(PrefsStore::SaveCount() - before, 1);
  PrefsStore::Open(harness.DataDir());  // read back what is on disk
  EXPECT_EQ(PrefsStore::GetInt("score0x243"), 250);
  EXPECT_EQ(PrefsStore::GetInt("starsCount_4"), 2);
  EXPECT_EQ(PrefsStore::GetInt("games_played_total_228"), 1);
}

TEST_F(AppDataTest, StoredProgressOutOfRangeIsClampedAndAwardsSaturate) {
  constexpr int kIntMax = std::numeric_limits<int>::max();
  constexpr int kIntMin = std::numeric_limits<int>::min();
  struct Case {
    int stored;
    int loaded;
  };
  // The largest int is cut to the limit, while the smallest int and -1 both load as 0.
  const Case stored_kkal[] = {{kIntMax, StoredCount::kMaxKkal}, {kIntMin, 0}, {-1, 0}};
  for (const Case& c : stored_kkal) {
    SCOPED_TRACE(c.stored);
    // The old instance goes first, so that GetInstance below loads the values written here and not
    // those of the previous case.
    AppData::ResetInstance();
    PrefsStore::DeleteAll();
    PrefsStore::SetInt("score0x243", c.stored);
    PrefsStore::SetInt("games_played_total_228", c.stored);
    PrefsStore::SetInt("starsCount_1", c.stored);
    // One above the limit of five, so this level adds 5 stars to the total in each case.
    PrefsStore::SetInt("starsCount_2", 6);
    Engine::LogCapture& log = harness.Log();
    // Cleared so that the warnings found below come from this load and not from an earlier case.
    log.Clear();
    AppData& data = AppData::GetInstance();

    EXPECT_TRUE(log.ContainsSubstring(Engine::LogType::Warning, "'score0x243'"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogType::Warning, "'games_played_total_228'"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogType::Warning, "'starsCount_2'"));
    EXPECT_EQ(data.GetBurntKkal(), c.loaded);
    EXPECT_EQ(data.GetStarsCount(GameScenes::RUNNING), std::min(c.loaded, 5));
    // For the largest int this is 5 + 5 = 10, for the two negative values 0 + 5 = 5.
    EXPECT_EQ(data.GetTotalStarsCount(), std::min(c.loaded, 5) + 5);
    EXPECT_TRUE(data.IsGameOpened(GameScenes::JUMPING_ROPES));

    data.IncreaseBurntKkal(2100);
    data.IncreaseTotalGamesPlayed();
    data.SetStars(GameScenes::RUNNING, 3);
    // From 0 the award gives 2100, just enough for the bike. From the limit the total stays where
    // it is.
    const int kkal = std::min(c.loaded + 2100, StoredCount::kMaxKkal);
    EXPECT_EQ(data.GetBurntKkal(), kkal);
    EXPECT_TRUE(data.IsGameOpened(GameScenes::EXERSIZE_BIKE));
    EXPECT_EQ(data.GetTotalGamesPlayed(), std::min(c.loaded + 1, StoredCount::kMaxGames));
    harness.RunFrames(1);
    PrefsStore::Open(harness.DataDir());
    EXPECT_EQ(PrefsStore::GetInt("score0x243"), kkal);
    // After the largest int the best is loaded as 5, which a 3 does not beat, so the stored number
    // stays untouched. After a negative one the best is 0, and the 3 is written over it.
    EXPECT_EQ(PrefsStore::GetInt("starsCount_1"), c.loaded > 0 ? c.stored : 3)
        << "a clamped best is beaten by a real result, a stored one is left alone";
  }
}

TEST_F(AppDataTest, LevelAndAgeModeAreForTheRunOnly) {
  AppData::GetInstance().SetCurrentGameScene(GameScenes::BONUS_GAME);
  AppData::GetInstance().SetIsGameFivePlus(false);
  // Neither value is stored, so the new instance comes up with the same defaults as a fresh
  // install.
  AppData::ResetInstance();
  EXPECT_EQ(AppData::GetInstance().GetCurrentGameScene(), GameScenes::FIRST_CUT_SCENE);
  EXPECT_TRUE(AppData::GetInstance().IsGameFivePlus());
}

}  // namespace
