#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/VirtualFinger.h"
#include "game/progress/AppData.h"
#include "tests/support/Harness.h"

namespace {

class AutoplayTest : public ::testing::Test {
 protected:
  AutoplayTest() {
    SetUpGame(harness.GetRuntime());
    harness.Start();
  }
  ~AutoplayTest() override { AppData::ResetInstance(); }

  const AutoplayRecord& Play(std::vector<GameScenes> levels, bool five_plus = true) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
    object.MarkPersistent();
    Autoplayer& autoplayer = object.AddComponent<Autoplayer>();
    autoplayer.plan.levels = std::move(levels);
    autoplayer.plan.five_plus = five_plus;
    EXPECT_TRUE(harness.RunUntil(
        [] { return Autoplayer::Record().finished || !Autoplayer::Record().failure.empty(); },
        20000));
    return Autoplayer::Record();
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
  EXPECT_GE(progress.GetBurntKkal(), 2800 + 500 + 500);
  EXPECT_EQ(progress.GetTotalGamesPlayed(), 1);
  EXPECT_EQ(progress.GetCurrentGameScene(), GameScenes::WEIGHT_LIFTING);
  ASSERT_EQ(record.results.Items().size(), 1u);
  const AutoplayRecord::Result& result = record.results.Items()[0];
  EXPECT_EQ(result.level, "WEIGHT_LIFTING");
  EXPECT_EQ(result.age, 5);
  EXPECT_EQ(result.kkal, progress.GetBurntKkal() - 2800);
  EXPECT_EQ(result.stars, 5);
}

TEST_F(AutoplayTest, TwoPlusTapsTheTwoPlusButtonAndRecordsEachGameWithItsAge) {
  const AutoplayRecord& record =
      Play({GameScenes::WEIGHT_LIFTING, GameScenes::WEIGHT_LIFTING}, false);
  EXPECT_EQ(record.failure, "");
  EXPECT_FALSE(AppData::GetInstance().IsGameFivePlus()) << "stored by the menu's own button";
  ASSERT_EQ(record.results.Items().size(), 2u);
  int total = 0;
  for (const AutoplayRecord::Result& result : record.results.Items()) {
    EXPECT_EQ(result.level, "WEIGHT_LIFTING");
    EXPECT_EQ(result.age, 2);
    EXPECT_EQ(result.stars, std::clamp(result.kkal / 250, 1, 5));
    total += result.kkal;
  }
  EXPECT_EQ(AppData::GetInstance().GetBurntKkal(), 2800 + total) << "each game's own kilocalories";
}

TEST_F(AutoplayTest, SkipsWhatItCannotPlayAndSaysWhy) {
  // Back on the map after the jump rope, the left arrow is off (five-plus mode): the way back to
  // the treadmill is a swipe.
  const AutoplayRecord& record = Play({GameScenes::JUMPING_ROPES, GameScenes::RUNNING,
                                       GameScenes::SECOND_CUT_SCENE, GameScenes::BONUS_GAME});
  EXPECT_EQ(record.failure, "");
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(record.levels_played.Items(),
            (std::vector<std::string>{"JUMPING_ROPES", "RUNNING", "BONUS_GAME"}));
  EXPECT_EQ(record.kkal_added, 0);  // the bonus game is always open, the story scene needs stars
  const struct {
    const char* level;
    const char* reason;
  } skips[] = {{"SECOND_CUT_SCENE", "locked: 10 of 40 stars earned"}};
  ASSERT_EQ(record.skipped.Items().size(), std::size(skips));
  for (std::size_t i = 0; i < std::size(skips); ++i) {
    EXPECT_EQ(record.skipped.Items()[i].level, skips[i].level);
    EXPECT_EQ(record.skipped.Items()[i].reason, skips[i].reason);
  }
  EXPECT_EQ(AppData::GetInstance().GetCurrentGameScene(), GameScenes::BONUS_GAME);
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
}

// Records what the pointer looked like to the game in each frame.
class PointerProbe : public Engine::Component {
 public:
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
  harness.GetRuntime().AddHook(Engine::Runtime::Hook::FrameStart, [&] { finger.Deliver(); });
  auto& probe = Engine::SceneObject::Create("Probe").AddComponent<PointerProbe>();
  finger.Down({10, 20});
  EXPECT_FALSE(Engine::Input::PointerHeld());
  harness.RunFrames(1);
  finger.Move({30, 20});
  harness.RunFrames(1);
  finger.Up({40, 20});
  harness.RunFrames(2);
  ASSERT_EQ(probe.frames.size(), 4u);
  const PointerProbe::Seen& down = probe.frames[0];
  EXPECT_TRUE(down.pressed && down.held && !down.released);
  EXPECT_EQ(down.at, (Engine::Vector2{10, 20}));
  EXPECT_TRUE(!probe.frames[1].pressed && probe.frames[1].held);
  EXPECT_EQ(probe.frames[1].at, (Engine::Vector2{30, 20}));
  EXPECT_TRUE(probe.frames[2].released && !probe.frames[2].held);
  EXPECT_EQ(probe.frames[2].at, (Engine::Vector2{40, 20}));
  EXPECT_FALSE(probe.frames[3].released);
}

TEST_F(AutoplayTest, ALongPlanKeepsOnlyTheLatestOfWhatItDid) {
  const std::size_t asked = AutoplayRecord::kKept + 4;
  const AutoplayRecord& record = Play(std::vector<GameScenes>(asked, GameScenes::SECOND_CUT_SCENE));
  EXPECT_TRUE(record.finished);
  EXPECT_EQ(record.skipped.Items().size(), AutoplayRecord::kKept);
  EXPECT_EQ(record.skipped.Dropped(), 4u);
  EXPECT_TRUE(record.results.Items().empty());
}

}  // namespace
