/*
 * Starts the whole game, waits for the main menu and switches from there to the first cut scene,
 * then offers helpers to run and inspect it. Time is counted in frames at 60 a second.
 */
#include "tests/game/cutscene1/FirstCutSceneFixture.h"

#include <cmath>

#include "engine/runtime/StartupInitializers.h"
#include "game/GameSetup.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"
#include "tests/support/ObjectNamed.h"

FirstCutSceneFixture::FirstCutSceneFixture() {
  Engine::StartupInitializers::Clear();
  SetUpGame(harness.GetRuntime());
}

FirstCutSceneFixture::~FirstCutSceneFixture() {
  AppData::ResetInstance();
}

void FirstCutSceneFixture::OpenStory(Testing::Harness& harness) {
  harness.Start();
  // A failed ASSERT leaves only this function, so the calling test still runs on.
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        return harness.ActiveSceneName() == "MainMenu" && !TOLM::SceneLoader::IsLoadingLevel();
      },
      600));
  AppData::GetInstance().SetCurrentGameScene(GameScenes::FIRST_CUT_SCENE);
  ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::FirstCutScene));
  // The scene's name alone is not enough: Holder() dereferences the instance, so the wait also
  // covers its creation.
  ASSERT_TRUE(harness.RunUntil(
      [&] { return harness.ActiveSceneName() == "FirstCutScene" && EventsHolder::GetInstance(); },
      600));
  harness.RunFrames(1);
}

void FirstCutSceneFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

bool FirstCutSceneFixture::RunUntilShot(Shot shot) {
  // The instance is checked first because the story may end, and its holder go, before the shot is
  // reached.
  return harness.RunUntil(
      [shot] { return EventsHolder::GetInstance() && Holder().CurrentShot() == shot; }, 3600);
}

Engine::SceneObject& FirstCutSceneFixture::Find(const std::string& name) {
  return Testing::ObjectNamed(name);
}

float FirstCutSceneFixture::X(const std::string& name) {
  return Find(name).GetTransform().Position().x;
}

void FirstCutSceneFixture::ExpectNoErrors() {
  for (const Engine::LogCapture::Entry& line : harness.Log().Entries())
    if (line.type == Engine::LogType::Error || line.type == Engine::LogType::Exception)
      ADD_FAILURE() << "logged: " << line.message;
}
