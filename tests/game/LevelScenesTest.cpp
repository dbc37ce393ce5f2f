/*
 * Opens the levels that the map leads to, one by one, with the autoplayer at the controls, and
 * fails on a stall, a failure it records or an error in the log. A first run of the game goes as
 * far as the map to collect the levels; each level then gets a harness and a game of its own, so
 * trouble in one does not spill into the next. AppData outlives a harness and is therefore reset
 * between runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/map/MapItem.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"
#include "scenes/Scenes.h"
#include "tests/support/Harness.h"

namespace {

constexpr long kLevelFrames = 600;

struct LevelScene {
  GameScenes level;
  std::string scene;
};

class LevelScenesTest : public ::testing::Test {
 protected:
  // Covers the case where a failed ASSERT leaves the test before the reset at the end of its loop.
  ~LevelScenesTest() override { AppData::ResetInstance(); }

  // Call this after the harness has started. The object is persistent because the autoplayer must
  // live through the scene switches it makes, and the plan is filled in before another frame runs.
  static void StartAutoplay(std::vector<GameScenes> levels) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Autoplayer");
    object.MarkPersistent();
    object.AddComponent<Autoplayer>().plan.levels = std::move(levels);
  }

  static bool InBuild(Testing::Harness& harness, const std::string& scene) {
    for (int i = 0; i < harness.Scenes().SceneCountInBuild(); ++i)
      if (harness.Scenes().BuildName(i) == scene) return true;
    return false;
  }

  // The map's items whose scene is in the build: every level a child can open.
  static std::vector<LevelScene> RegisteredLevelScenes() {
    Testing::Harness harness;
    SetUpGame(harness.GetRuntime());
    harness.Start();
    // With no levels to play the autoplayer just walks to the map and finishes there, which leaves
    // the map's items in the world to be read below.
    StartAutoplay({});
    EXPECT_TRUE(harness.RunUntil([] { return Autoplayer::Record().finished; }, 3000));
    std::vector<LevelScene> found;
    for (const auto& object : Engine::World::Current().Objects())
      if (const MapItem* item = object->GetComponent<MapItem>())
        if (const std::string scene = TOLM::SceneName(item->sceneGoTo); InBuild(harness, scene))
          found.push_back({item->sceneType, scene});
    AppData::ResetInstance();
    return found;
  }
};

// Every level scene in the build opens from the map under autoplay and plays a while without an
// error; a new game's scene joins this table by being registered.
TEST_F(LevelScenesTest, EachRegisteredLevelSceneOpensAndRunsUnderAutoplayWithoutAnError) {
  const std::vector<LevelScene> levels = RegisteredLevelScenes();
  ASSERT_FALSE(levels.empty());
  for (const LevelScene& level : levels) {
    SCOPED_TRACE(level.scene);
    Testing::Harness harness;
    SetUpGame(harness.GetRuntime());
    // Enough stars to open the story scenes; the autoplayer raises the kilocalories itself.
    for (const GameScenes game :
         {GameScenes::RUNNING, GameScenes::JUMPING_ROPES, GameScenes::EXERSIZE_BIKE,
          GameScenes::WEIGHT_LIFTING, GameScenes::KICK_BOXING, GameScenes::HORIZONTAL_BAR,
          GameScenes::TIRE_RUNNING, GameScenes::OBSTACLES_RUNNING, GameScenes::BONUS_GAME})
      AppData::GetInstance().SetStars(game, 5);
    harness.Start();
    StartAutoplay({level.level});
    // Waits for the loader too, not just for the scene's name, so that the frames run next are
    // spent inside the level.
    ASSERT_TRUE(harness.RunUntil(
        [&] {
          return harness.ActiveSceneName() == level.scene && !TOLM::SceneLoader::IsLoadingLevel();
        },
        3000))
        << "in " << harness.ActiveSceneName();
    harness.RunFrames(kLevelFrames);
    EXPECT_EQ(Autoplayer::Record().failure, "");
    // Warnings pass. ADD_FAILURE does not stop the loop, so one run reports all the errors of a
    // level together.
    for (const Engine::LogCapture::Entry& line : harness.Log().Entries())
      if (line.type == Engine::LogType::Error || line.type == Engine::LogType::Exception)
        ADD_FAILURE() << "logged: " << line.message;
    AppData::ResetInstance();
  }
}

}  // namespace
