/*
 * Plays the obstacle level twice in one test, once per age mode, and demands that the hero touches
 * nothing on the way. Each pass builds its own harness and autoplayer, and hooks a TripCounter
 * onto the hero as soon as he exists. The count is static and AppData is a singleton, so both
 * outlive a pass and are reset by hand in the loop.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/obstaclerunning/HeroObstaclesController.h"
#include "game/progress/AppData.h"
#include "tests/support/Harness.h"

namespace {

// Counts Flumo's touches with obstacles; it goes with him when the level ends.
class TripCounter : public Engine::Component {
 public:
  // Static, so the total can still be read after the component has been destroyed with the hero.
  static inline int trips = 0;
  void OnTriggerEnter2D(Engine::Collider2D& /*other*/) override { ++trips; }
};

TEST(ObstaclesRunningPilotTest, JumpsTheObstaclesInBothAgeModes) {
  for (const bool five_plus : {true, false}) {
    SCOPED_TRACE(five_plus ? "five-plus" : "two-plus");
    Testing::Harness harness;
    SetUpGame(harness.GetRuntime());
    harness.Start();
    Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
    object.MarkPersistent();
    auto& autoplayer = object.AddComponent<Autoplayer>();
    autoplayer.plan.levels = {GameScenes::OBSTACLES_RUNNING};
    autoplayer.plan.five_plus = five_plus;
    TripCounter::trips = 0;
    bool counting = false;
    ASSERT_TRUE(harness.RunUntil(
        [&] {
          HeroObstaclesController* hero = HeroObstaclesController::GetInstance();
          // The pilot starts in the main menu, so there is no hero at first; the flag keeps a
          // second counter from doubling every touch.
          if (hero && !counting) {
            hero->Owner().AddComponent<TripCounter>();
            counting = true;
          }
          return Autoplayer::Record().finished || !Autoplayer::Record().failure.empty();
        },
        20000));
    const AutoplayRecord& record = Autoplayer::Record();
    EXPECT_EQ(record.failure, "");
    EXPECT_EQ(record.levels_played.Items(), std::vector<std::string>{"OBSTACLES_RUNNING"});
    EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0u);
    const AppData& progress = AppData::GetInstance();
    EXPECT_EQ(progress.IsGameFivePlus(), five_plus);
    EXPECT_GE(progress.GetStarsCount(GameScenes::OBSTACLES_RUNNING), 1);
    // Without a counter attached, zero trips below would prove nothing.
    ASSERT_TRUE(counting) << "the level was played";
    EXPECT_EQ(TripCounter::trips, 0) << "every obstacle jumped";
    AppData::ResetInstance();
  }
}

}  // namespace
