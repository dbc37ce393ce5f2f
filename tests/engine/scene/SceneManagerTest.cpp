/*
 * Loads, switches and unloads small scenes through a live Runtime. The fixture registers two
 * scenes that each build one named object and then starts the runtime, so each test begins with
 * InitScene active. LoadAsync and UnloadAsync hand back an operation that moves on only as frames
 * run, so the tests run frames before they look at the result; a null operation means that the
 * request was refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    // Registration order sets the build index, and Start() opens index zero, so InitScene has to
    // come first and both have to come before Start().
    scenes.Register("InitScene", [] { SceneObject::Create("init thing"); });
    scenes.Register("Level", [] { SceneObject::Create("level thing"); });
    runtime.Start();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(Time::kFrameDuration);
  }
  Runtime runtime;
  // These references are bound to parts of the runtime, which therefore has to be declared above
  // them.
  SceneManager& scenes = runtime.Scenes();
  World& world = runtime.GetWorld();
};

TEST_F(SceneManagerTest, StartSceneIsBuildIndexZero) {
  EXPECT_EQ(scenes.ActiveScene().name, "InitScene");
  EXPECT_NE(world.FindObject("init thing"), nullptr);
}

TEST_F(SceneManagerTest, SingleAsyncLoadReportsProgressBelowOneThenReplaces) {
  // A Ref reads as empty once its object is destroyed, which is how the test sees that the old
  // scene's object went and the persistent one stayed.
  Ref<SceneObject> old = world.FindObject("init thing");
  Ref<SceneObject> kept = &SceneObject::Create("kept");
  kept->MarkPersistent();
  std::vector<std::pair<std::string, std::string>> changes;
  scenes.activeSceneChanged.Add(
      [&](Scene from, Scene to) { changes.emplace_back(from.name, to.name); });
  auto op = scenes.LoadAsync("Level", LoadSceneMode::Single);
  ASSERT_TRUE(op);
  // Starts below any real progress so that a first reading of 0 passes; from then on progress may
  // stand still but not fall.
  float last = -1;
  while (!op->IsDone()) {
    EXPECT_LT(op->Progress(), 1.0f);
    EXPECT_GE(op->Progress(), last);
    last = op->Progress();
    Frames(1);
  }
  EXPECT_EQ(op->Progress(), 1.0f);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(scenes.ActiveScene().name, "Level");
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"InitScene", "Level"}}));
  EXPECT_EQ(runtime.SceneHistory(), (std::vector<std::string>{"InitScene", "Level"}));
}

TEST_F(SceneManagerTest, TheHistoryKeepsOnlyTheLatestSwitches) {
  const std::size_t switches = Runtime::kSceneHistoryKept + 10;
  for (std::size_t i = 0; i < switches; ++i) {
    // InitScene is active at first, so even turns go to Level and odd ones back, and each load is
    // a real switch.
    auto op = scenes.LoadAsync(i % 2 ? "InitScene" : "Level", LoadSceneMode::Single);
    ASSERT_TRUE(op);
    while (!op->IsDone()) Frames(1);
  }
  const std::vector<std::string>& history = runtime.SceneHistory();
  ASSERT_EQ(history.size(), Runtime::kSceneHistoryKept);
  EXPECT_EQ(runtime.SceneHistoryDropped(), 11u);  // the start scene and the first ten switches
  // The oldest entry kept is switch number 10, counted from zero, which is even and so went to
  // Level. The last is number kSceneHistoryKept + 9, which went to InitScene only because the
  // limit is even; an odd limit would need another name here.
  EXPECT_EQ(history.back(), "InitScene");
  EXPECT_EQ(history.front(), "Level");
}

TEST_F(SceneManagerTest, UnknownSceneCannotStart) {
  LogCapture capture;
  EXPECT_EQ(scenes.LoadAsync("Nowhere", LoadSceneMode::Single), nullptr);
  EXPECT_TRUE(capture.ContainsSubstring(LogType::Error, "cannot start"));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsActiveSceneAndUnloadRemovesObjects) {
  auto op = scenes.LoadAsync("Level", LoadSceneMode::Additive);
  Frames(5);
  ASSERT_TRUE(op->IsDone());
  EXPECT_EQ(scenes.ActiveScene().name, "InitScene");
  Ref<SceneObject> level = world.FindObject("level thing");
  ASSERT_TRUE(level);
  // Objects built by an additive load belong to the new scene, although InitScene stays active.
  // That is what lets the unload find and remove them.
  EXPECT_EQ(level->Scene(), scenes.GetSceneByName("Level").id);
  auto unload = scenes.UnloadAsync("Level");
  ASSERT_TRUE(unload);
  Frames(5);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(level);
  EXPECT_EQ(scenes.LoadedScenes().size(), 1u);
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneActivatesAnEmptyOne) {
  // Creating a scene does not activate it; it becomes active only when InitScene goes and it is
  // the one left.
  scenes.CreateScene("None");
  auto unload = scenes.UnloadAsync("InitScene");
  Frames(5);
  ASSERT_TRUE(unload->IsDone());
  EXPECT_EQ(scenes.ActiveScene().name, "None");
  EXPECT_EQ(scenes.UnloadAsync("None"), nullptr);  // the last scene stays
}

TEST_F(SceneManagerTest, TimeSinceSceneLoadRestartsOnActivation) {
  Frames(60);
  EXPECT_NEAR(scenes.TimeSinceSceneLoad(), 1.0, 1e-6);
  scenes.LoadAsync("Level", LoadSceneMode::Single);
  Frames(3);
  // Three frames have passed since the load was asked for, yet the time reads zero, so Level
  // became active in the last of them. If loading took a different number of frames, this count
  // would have to change.
  EXPECT_NEAR(scenes.TimeSinceSceneLoad(), 0.0, 1e-6);
}

}  // namespace
}  // namespace Engine
