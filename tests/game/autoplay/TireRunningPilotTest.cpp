#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/progress/AppData.h"
#include "game/scenes/TireRunningScene.h"
#include "game/tirerunning/JumpingProcess.h"
#include "tests/support/Harness.h"

namespace {

// The whole game from the main menu, where the pilot picks the age mode with the age button.
TEST(TireRunningPilotTest, JumpsTheWholeRowInTimeInBothAgeModes) {
  for (const bool five_plus : {true, false}) {
    SCOPED_TRACE(five_plus ? "five-plus" : "two-plus");
    Testing::Harness harness;
    SetUpGame(harness.GetRuntime());
    harness.Start();
    Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
    object.MarkPersistent();
    Autoplayer::Plan& plan = object.AddComponent<Autoplayer>().plan;
    plan.levels = {GameScenes::TIRE_RUNNING};
    plan.five_plus = five_plus;
    ASSERT_TRUE(harness.RunUntil(
        [] { return Autoplayer::Record().finished || !Autoplayer::Record().failure.empty(); },
        20000));
    const AutoplayRecord& record = Autoplayer::Record();
    EXPECT_EQ(record.failure, "");
    EXPECT_EQ(record.levels_played.Items(), std::vector<std::string>{"TIRE_RUNNING"});
    const AppData& progress = AppData::GetInstance();
    EXPECT_EQ(progress.IsGameFivePlus(), five_plus);
    EXPECT_EQ(progress.GetStarsCount(GameScenes::TIRE_RUNNING), 5);
    // The finish stops the clock: it was reached before the time was out.
    EXPECT_FALSE(harness.Log().Contains(Engine::LogType::Info, "Game ended"));
    // Every tire after the first paid: it never fell into a puddle.
    const auto course = TireRunningScene::COURSE;
    const int tires = static_cast<int>(std::count(course.begin(), course.end(), 'O'));
    EXPECT_EQ(progress.GetBurntKkal() - record.kkal_added,
              (tires - 1) * JumpingProcess::TIRE_AWARD + JumpingProcess::FINISH_AWARD);
    EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0u);
    AppData::ResetInstance();
  }
}

}  // namespace
