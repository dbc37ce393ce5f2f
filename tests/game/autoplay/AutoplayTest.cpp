#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/VirtualFinger.h"
#include "game/map/MapItem.h"
#include "game/map/MapSlide.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"
#include "scenes/rateme/RateMeModule.h"
#include "tests/support/Harness.h"

namespace {

// Stands in for a story scene: it runs by itself for a while and goes back to the map, as the
// real ones do, so that these tests do not hang on how long the real ones are.
class StandInStory : public Engine::Component {
 public:
  // The tests on story length are built on this value, so they follow when it changes.
  static constexpr float kSeconds = 3;
  // The loader returns null when it does not take the switch. `left_` then stays false and the
  // next frame tries again; once a switch is taken, no second one is asked for.
  void Update() override {
    elapsed_ += Engine::Time::DeltaTime();
    if (elapsed_ >= kSeconds && !left_)
      left_ = TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene) != nullptr;
  }

 private:
  float elapsed_ = 0;
  bool left_ = false;
};

// The game is already running when a test body begins, so anything that must be set before the
// start has to go through the constructor, as the platform does.
class AutoplayTest : public ::testing::Test {
 protected:
  // The platform is set before the start: the offers are made for it then.
  explicit AutoplayTest(std::optional<Engine::RuntimePlatform> platform = std::nullopt) {
    if (platform) harness.SetPlatform(*platform);
    harness.SetReachability(Engine::NetworkReachability::LocalNetwork);
    SetUpGame(harness.GetRuntime());
    for (const TOLM::Scenes story : {TOLM::Scenes::FirstCutScene, TOLM::Scenes::SecondCutScene})
      harness.AddScene(TOLM::SceneName(story),
                       [] { Engine::SceneObject::Create("Story").AddComponent<StandInStory>(); });
    harness.Start();
  }
  // Runs before the harness is destroyed and keeps one test's stars and kilocalories out of the
  // next, which relies on a fresh start.
  ~AutoplayTest() override { AppData::ResetInstance(); }

  // The short form for plans that do not earn their unlocks: missing kilocalories are simply
  // added, and 20000 frames bound the run.
  const AutoplayRecord& Play(std::vector<GameScenes> levels, bool five_plus = true) {
    Autoplayer::Plan plan;
    plan.levels = std::move(levels);
    plan.five_plus = five_plus;
    return Play(std::move(plan), 20000);
  }

  // The object is persistent because the autoplayer must survive the scene switches it makes. A
  // failure ends the wait as well, so a broken run does not use up all its frames, and the test
  // then finds the reason in the record. EXPECT is used because gtest's ASSERT cannot stand in a
  // function that returns a value.
  const AutoplayRecord& Play(Autoplayer::Plan plan, long frames) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
    object.MarkPersistent();
    object.AddComponent<Autoplayer>().plan = std::move(plan);
    EXPECT_TRUE(harness.RunUntil(
        [] { return Autoplayer::Record().finished || !Autoplayer::Record().failure.empty(); },
        frames));
    return Autoplayer::Record();
  }

  // Plans made here get no kilocalories for free: a level that is still locked must be opened by
  // playing earlier ones again.
  static Autoplayer::Plan EarningUnlocks(std::vector<GameScenes> levels) {
    Autoplayer::Plan plan;
    plan.levels = std::move(levels);
    plan.earn_unlocks = true;
    return plan;
  }

  // Asked of the map on screen.
  static const MapItem* ItemOf(GameScenes level) {
    for (const auto& object : Engine::World::Current().Objects())
      if (const auto* item = object->GetComponent<MapItem>(); item && item->sceneType == level)
        return item;
    return nullptr;
  }

  // Needs the map on screen, so call it after the run has come back there. A level without an item
  // counts as not in the build, as does a scene whose build index is negative.
  static bool InBuild(GameScenes level) {
    const MapItem* item = ItemOf(level);
    return item &&
           Engine::SceneManager::Current().BuildIndexOf(TOLM::SceneName(item->sceneGoTo)) >= 0;
  }

  // Null means that the level was not skipped. The result points into the record, so it is good
  // for as long as the record's list stays unchanged.
  static const AutoplayRecord::Skip* SkipOf(const AutoplayRecord& record,
                                            const std::string& level) {
    for (const AutoplayRecord::Skip& skip : record.skipped.Items())
      if (skip.level == level) return &skip;
    return nullptr;
  }

  // Keeps the order of play and the repeats, so a replayed level appears once for each time it was
  // played.
  static std::vector<std::string> LevelsOf(const AutoplayRecord& record) {
    std::vector<std::string> levels;
    for (const AutoplayRecord::Result& result : record.results.Items())
      levels.push_back(result.level);
    return levels;
  }

  Testing::Harness harness;
};

TEST_F(AutoplayTest, PlaysWeightLiftingWellFromAFreshInstallAndComesBackToTheMap) {
  const AutoplayRecord& record = Play({GameScenes::WEIGHT_LIFTING});
  EXPECT_EQ(record.failure, "");
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(record.levels_played.Items(), std::vector<std::string>{"WEIGHT_LIFTING"});
  EXPECT_EQ(record.kkal_added, 2800);  // what a fresh install lacks to open the level
  EXPECT_EQ(harness.GetRuntime().SceneHistory(),
            (std::vector<std::string>{"InitScene", "MainMenu", "MapScene", "WeightLiftingScene",
                                      "MapScene"}));
  // Kept between the bounds until the time ran out: the lift, the balancing and the bonus.
  EXPECT_TRUE(harness.Log().Contains(Engine::LogType::Info, "Game ended"));
  const AppData& progress = AppData::GetInstance();
  EXPECT_EQ(progress.GetStarsCount(GameScenes::WEIGHT_LIFTING), 5);
  // The 2800 that were added, plus at least 1000 earned in the game: 3800 or more.
  EXPECT_GE(progress.GetBurntKkal(), 2800 + 500 + 500);
  EXPECT_EQ(progress.GetTotalGamesPlayed(), 1);
  EXPECT_EQ(progress.GetCurrentGameScene(), GameScenes::WEIGHT_LIFTING);
  ASSERT_EQ(record.results.Items().size(), 1u);
  const AutoplayRecord::Result& result = record.results.Items()[0];
  EXPECT_EQ(result.level, "WEIGHT_LIFTING");
  EXPECT_EQ(result.age, 5);
  // What was added to open the level is not the game's own earning, so it is taken off before the
  // comparison.
  EXPECT_EQ(result.kkal, progress.GetBurntKkal() - 2800);
  EXPECT_EQ(result.stars, 5);
}

// The base constructor starts the game, so the platform has to be handed to it; setting it in this
// body would come after the start.
class AndroidAutoplayTest : public AutoplayTest {
 protected:
  AndroidAutoplayTest() : AutoplayTest(Engine::RuntimePlatform::Android) {}
};

// Leaving jump rope asks for a rating; the autoplayer taps the far-right star and rate at once,
// inside the second after which that star would rate by itself.
TEST_F(AndroidAutoplayTest, TheRateMeDialogueIsAnsweredOnceAndTheSwitchGoesOnToTheMap) {
  using RateMePlugin::RateMeModule;
  // Jump rope is played twice to show that the question comes once: RateMeScene stands in the
  // history after the first game, while the second goes straight back to the map.
  const AutoplayRecord& record = Play({GameScenes::JUMPING_ROPES, GameScenes::JUMPING_ROPES});
  EXPECT_EQ(record.failure, "");
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(record.levels_played.Items(),
            (std::vector<std::string>{"JUMPING_ROPES", "JUMPING_ROPES"}));
  EXPECT_EQ(harness.GetRuntime().SceneHistory(),
            (std::vector<std::string>{"InitScene", "MainMenu", "MapScene", "JumpRopeScene",
                                      "RateMeScene", "MapScene", "JumpRopeScene", "MapScene"}));
  EXPECT_EQ(RateMeModule::ShownThisRun(), 1);
  EXPECT_EQ(RateMeModule::PositiveCount(), 1);
  EXPECT_EQ(Engine::PrefsStore::GetInt(RateMeModule::kPositiveKey), 1);
  // Counts cannot fall below zero, so a sum of zero means that both are zero.
  EXPECT_EQ(RateMeModule::NegativeCount() + RateMeModule::ClosedCount(), 0);
  EXPECT_EQ(std::count_if(Engine::Application::OpenedUrls().begin(),
                          Engine::Application::OpenedUrls().end(),
                          [](const std::string& url) { return url.starts_with("market://"); }),
            1)
      << "the store page opened once";
  EXPECT_EQ(RateMeModule::State(), RateMeModule::DialogState::Hided);
}

TEST_F(AutoplayTest, OnTheDesktopNoRatingIsAsked) {
  const AutoplayRecord& record = Play({GameScenes::JUMPING_ROPES});
  EXPECT_TRUE(record.finished);
  const auto& history = harness.GetRuntime().SceneHistory();
  // The same level leads to the rating scene on Android, so its absence here comes from the
  // platform.
  EXPECT_EQ(std::count(history.begin(), history.end(), "RateMeScene"), 0);
  EXPECT_EQ(RateMePlugin::RateMeModule::ShownThisRun(), 0);
}

TEST_F(AutoplayTest, TwoPlusTapsTheTwoPlusButtonAndRecordsEachGameWithItsAge) {
  // The last argument turns `five_plus` off, which makes the autoplayer choose the younger age in
  // the menu.
  const AutoplayRecord& record =
      Play({GameScenes::WEIGHT_LIFTING, GameScenes::WEIGHT_LIFTING}, false);
  EXPECT_EQ(record.failure, "");
  EXPECT_FALSE(AppData::GetInstance().IsGameFivePlus()) << "stored by the menu's own button";
  ASSERT_EQ(record.results.Items().size(), 2u);
  int total = 0;
  for (const AutoplayRecord::Result& result : record.results.Items()) {
    EXPECT_EQ(result.level, "WEIGHT_LIFTING");
    EXPECT_EQ(result.age, 2);
    // Whole-number division, then kept within 1 to 5: 700 kilocalories give 2 stars, 100 give 0
    // and are raised to 1, and 2000 give 8 and are cut to 5.
    EXPECT_EQ(result.stars, std::clamp(result.kkal / 250, 1, 5));
    total += result.kkal;
  }
  // The 2800 appear once, although the level is played twice: the second game finds it open
  // already.
  EXPECT_EQ(AppData::GetInstance().GetBurntKkal(), 2800 + total) << "each game's own kilocalories";
}

TEST_F(AutoplayTest, SkipsWhatItCannotPlayAndSaysWhy) {
  // A level whose scene is missing is skipped without a switch, so the loader logs no error.
  const std::vector<GameScenes> maybe_missing{GameScenes::JUMPING_ROPES, GameScenes::BONUS_GAME};
  const AutoplayRecord& record = Play({GameScenes::JUMPING_ROPES, GameScenes::RUNNING,
                                       GameScenes::BONUS_GAME, GameScenes::SECOND_CUT_SCENE});
  EXPECT_EQ(record.failure, "");
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(record.kkal_added, 0);  // the bonus game is always open, the story scene needs stars
  for (const GameScenes level : maybe_missing) {
    const std::string name(Engine::EnumNames<GameScenes>::ToString(level));
    const AutoplayRecord::Skip* skip = SkipOf(record, name);
    // Either outcome is accepted, as long as the record agrees with the build, so the test holds
    // whether or not these scenes are registered.
    if (InBuild(level)) {
      EXPECT_EQ(skip, nullptr) << name;
    } else {
      ASSERT_NE(skip, nullptr) << name;
      EXPECT_EQ(skip->reason, "its scene is not in the build");
    }
  }
  // The story is last in the plan, so no game after it changes the total, and the count read now
  // is the one that the reason was written with.
  const AutoplayRecord::Skip* story = SkipOf(record, "SECOND_CUT_SCENE");
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->reason,
            "locked: " + std::to_string(AppData::GetInstance().GetTotalStarsCount()) +
                " of 40 stars earned");
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
}

TEST_F(AutoplayTest, TheWholeMapFromAFreshFolderIsPlayedInOrderAndEarnsEveryUnlock) {
  // The frame limit is far higher than in the other tests, because this plan covers the whole map
  // and may replay levels.
  const AutoplayRecord& record = Play(Autoplayer::WholeMap(true, false), 400000);
  EXPECT_EQ(record.failure, "");
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(record.kkal_added, 0);
  const AppData& progress = AppData::GetInstance();
  // Replays are dropped so that the order can be compared: RUNNING, RUNNING, KICK_BOXING becomes
  // RUNNING, KICK_BOXING.
  std::vector<std::string> in_order;  // the levels played, each at its first play
  for (const std::string& level : LevelsOf(record))
    if (std::find(in_order.begin(), in_order.end(), level) == in_order.end())
      in_order.push_back(level);
  std::vector<std::string> expected;
  // The enum's order serves as the expected order of play, so moving a value in GameScenes changes
  // what this test demands.
  for (const GameScenes level : Engine::EnumNames<GameScenes>::Values()) {
    const std::string name(Engine::EnumNames<GameScenes>::ToString(level));
    const AutoplayRecord::Skip* skip = SkipOf(record, name);
    const bool story =
        level == GameScenes::FIRST_CUT_SCENE || level == GameScenes::SECOND_CUT_SCENE;
    // The branches go from the strongest reason to the weakest, and the first that fits decides: a
    // level with no scene is expected to say so even if it has no pilot either. Levels that reach
    // the last branch must have been played.
    if (!InBuild(level)) {
      ASSERT_NE(skip, nullptr) << name;
      EXPECT_EQ(skip->reason, "its scene is not in the build");
    } else if (!story && !Autoplayer::HasPilot(level)) {
      ASSERT_NE(skip, nullptr) << name;
      EXPECT_EQ(skip->reason, "no pilot plays it, so it cannot earn its stars");
    } else if (level == GameScenes::SECOND_CUT_SCENE && progress.GetTotalStarsCount() < 40) {
      // Every game played has its five stars: no replay can raise the total.
      ASSERT_NE(skip, nullptr) << name;
      // Forty stars take eight games with five each. Below that, with the games already at their
      // best, the autoplayer is expected to give up after no replays at all.
      EXPECT_EQ(skip->reason,
                "could not be opened by playing earlier levels again (0 replay(s)): locked: " +
                    std::to_string(progress.GetTotalStarsCount()) + " of 40 stars earned");
    } else {
      // gtest builds the message only when the check fails, which is when `skip` is not null, so
      // the pointer is not followed while it is null.
      EXPECT_EQ(skip, nullptr) << name << ": " << skip->reason;
      expected.push_back(name);
      if (!story) {
        EXPECT_GE(progress.GetStarsCount(level), 1) << name;
      }
    }
  }
  EXPECT_EQ(in_order, expected);
  for (const AutoplayRecord::Result& result : record.results.Items())
    if (result.story) {
      EXPECT_NEAR(result.seconds, StandInStory::kSeconds + 1, 1) << "its run and the fades";
    }
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  // Keeps the first MapSlide found. The check for null comes before its use, so a run that ended
  // elsewhere fails here instead of crashing.
  const MapSlide* map = nullptr;
  for (const auto& object : Engine::World::Current().Objects())
    if (!map) map = object->GetComponent<MapSlide>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->CurrentMapItemChosen(), 0);
}

TEST_F(AutoplayTest, ALevelStillLockedWhenReachedIsOpenedByPlayingEarlierLevelsAgain) {
  // The treadmill's 3000 kilocalories fall short of the 3500 kick boxing needs.
  const AutoplayRecord& record =
      Play(EarningUnlocks({GameScenes::RUNNING, GameScenes::KICK_BOXING}), 40000);
  EXPECT_EQ(record.failure, "");
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(record.kkal_added, 0);
  // The first RUNNING is the plan's own, the second is the replay made to open kick boxing: after
  // it the total is past the 3500 needed.
  EXPECT_EQ(LevelsOf(record), (std::vector<std::string>{"RUNNING", "RUNNING", "KICK_BOXING"}));
  ASSERT_EQ(record.unlocks.Items().size(), 1u);
  const AutoplayRecord::Unlock& unlock = record.unlocks.Items()[0];
  EXPECT_EQ(unlock.level, "KICK_BOXING");
  // Only the replay is listed here; the game that the plan asked for is not part of the unlock.
  EXPECT_EQ(unlock.replayed, std::vector<std::string>{"RUNNING"});
  EXPECT_TRUE(unlock.opened);
  EXPECT_TRUE(harness.Log().Contains(
      Engine::LogType::Info,
      "Autoplay: KICK_BOXING is locked: needs 3500 kkal; playing earlier levels again"));
  EXPECT_TRUE(record.skipped.Items().empty());
  EXPECT_GE(AppData::GetInstance().GetStarsCount(GameScenes::KICK_BOXING), 1);
}

TEST_F(AutoplayTest, ALevelNoReplayCanOpenIsReportedAndTheRunGoesOn) {
  // The treadmill's five stars are all it can give: the story scene's 40 are out of reach.
  const AutoplayRecord& record =
      Play(EarningUnlocks({GameScenes::RUNNING, GameScenes::SECOND_CUT_SCENE, GameScenes::RUNNING}),
           40000);
  EXPECT_EQ(record.failure, "");
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(LevelsOf(record), (std::vector<std::string>{"RUNNING", "RUNNING"}));
  ASSERT_EQ(record.unlocks.Items().size(), 1u);
  EXPECT_EQ(record.unlocks.Items()[0].level, "SECOND_CUT_SCENE");
  // Stars are what is missing, and the one game played has its full five, so no replay is even
  // tried. The attempt is still listed as an unlock, with `opened` false.
  EXPECT_TRUE(record.unlocks.Items()[0].replayed.empty());
  EXPECT_FALSE(record.unlocks.Items()[0].opened);
  ASSERT_EQ(record.skipped.Items().size(), 1u);
  EXPECT_EQ(record.skipped.Items()[0].reason,
            "could not be opened by playing earlier levels again (0 replay(s)): locked: 5 of 40 "
            "stars earned");
}

TEST_F(AutoplayTest, AStorySceneRunsByItselfAndIsRecordedWithItsSeconds) {
  const AutoplayRecord& record = Play({GameScenes::FIRST_CUT_SCENE});
  EXPECT_EQ(record.failure, "");
  ASSERT_EQ(record.results.Items().size(), 1u);
  const AutoplayRecord::Result& result = record.results.Items()[0];
  EXPECT_EQ(result.level, "FIRST_CUT_SCENE");
  EXPECT_TRUE(result.story);
  EXPECT_NEAR(result.seconds, StandInStory::kSeconds + 1, 1) << "its run and the fades";
  EXPECT_EQ(
      harness.GetRuntime().SceneHistory(),
      (std::vector<std::string>{"InitScene", "MainMenu", "MapScene", "FirstCutScene", "MapScene"}));
}

// Records what the pointer looked like to the game in each frame.
class PointerProbe : public Engine::Component {
 public:
  // One frame's view of the pointer. `pressed` and `released` mark the frame of the change, while
  // `held` lasts from the press until the release.
  struct Seen {
    bool pressed, held, released;
    Engine::Vector2 at;
  };
  std::vector<Seen> frames;
  void Update() override {
    frames.push_back({Engine::Input::PointerPressed(), Engine::Input::PointerHeld(),
                      Engine::Input::PointerReleased(), Engine::Input::PointerPosition()});
  }
};

TEST(VirtualFingerTest, EventsReachTheGameInTheNextFrameAsADevicesWould) {
  Testing::Harness harness;
  harness.AddScene("Empty", [] {});
  harness.Start();
  VirtualFinger finger;
  // Delivery is tied to the start of the frame, before the probe's Update, so an event given
  // between two frames is seen in the very next one.
  harness.GetRuntime().AddHook(Engine::Runtime::Hook::FrameStart, [&] { finger.Deliver(); });
  auto& probe = Engine::SceneObject::Create("Probe").AddComponent<PointerProbe>();
  finger.Down({10, 20});
  // Down by itself changes nothing yet: the event waits until Deliver runs in the coming frame.
  EXPECT_FALSE(Engine::Input::PointerHeld());
  harness.RunFrames(1);
  finger.Move({30, 20});
  harness.RunFrames(1);
  finger.Up({40, 20});
  // Two frames: the first sees the release, and the second shows that `released` does not last.
  harness.RunFrames(2);
  ASSERT_EQ(probe.frames.size(), 4u);
  const PointerProbe::Seen& down = probe.frames[0];
  // The four frames read as press, drag, release and rest. Held is already true in the frame of
  // the press and already false in that of the release.
  EXPECT_TRUE(down.pressed && down.held && !down.released);
  EXPECT_EQ(down.at, (Engine::Vector2{10, 20}));
  EXPECT_TRUE(!probe.frames[1].pressed && probe.frames[1].held);
  EXPECT_EQ(probe.frames[1].at, (Engine::Vector2{30, 20}));
  EXPECT_TRUE(probe.frames[2].released && !probe.frames[2].held);
  EXPECT_EQ(probe.frames[2].at, (Engine::Vector2{40, 20}));
  EXPECT_FALSE(probe.frames[3].released);
}

TEST_F(AutoplayTest, ALongPlanKeepsOnlyTheLatestOfWhatItDid) {
  // Four more than the record keeps, so exactly four entries must fall out.
  const std::size_t asked = AutoplayRecord::kKept + 4;
  // With no stars the story scene stays locked, and this plan does not try to earn them, so each
  // entry becomes a skip without any level being loaded. That keeps a long plan quick and leaves
  // the results empty.
  const AutoplayRecord& record = Play(std::vector<GameScenes>(asked, GameScenes::SECOND_CUT_SCENE));
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(record.skipped.Items().size(), AutoplayRecord::kKept);
  EXPECT_EQ(record.skipped.Dropped(), 4u);
  EXPECT_TRUE(record.results.Items().empty());
}

}  // namespace
