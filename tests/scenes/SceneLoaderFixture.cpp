/*
 * Builds the common ground of the loader tests: settings on disk, the fade template, the start-up
 * switch and four scenes with one root object each. Starting the run is left to the tests, so they
 * can replace the settings or register more before it.
 */
#include "tests/scenes/SceneLoaderFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "foundation/FoundationTemplates.h"
#include "foundation/ServiceFade.h"
#include "foundation/TOLMSettings.h"
#include "scenes/SceneLoaderBase.h"
#include "scenes/SceneStartup.h"

namespace TOLM::SceneManagement {

SceneLoaderFixture::SceneLoaderFixture() {
  UseSettings({});
  RegisterFoundationTemplates();
  RegisterStartup();
  for (const char* name : {"InitScene", "MainMenu", "MapScene", "BoxingScene"})
    harness.AddScene(name, [name] { Engine::SceneObject::Create(std::string(name) + " root"); });
}

void SceneLoaderFixture::UseSettings(nlohmann::json fields) {
  if (!fields.contains("scene_loader_debug")) fields["scene_loader_debug"] = true;
  const std::filesystem::path root = harness.DataDir() / "assets";
  std::filesystem::create_directories(root);
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the reload reads it.
  std::ofstream(root / "ProjectSettings.json") << fields.dump();
  Engine::Resources::SetRoot(root);
  TOLMSettings::ReloadForTests();
}

void SceneLoaderFixture::Start() {
  harness.Start();
}

void SceneLoaderFixture::StartInFirstScene() {
  Start();
  harness.RunFrames(1);  // the start-up switch is asked for at the end of the first frame
  RunUntilIdle();
  RunUntilScreenClear();
}

long SceneLoaderFixture::RunUntilIdle(long max_frames) {
  long frames = 0;
  const bool idle = harness.RunUntil(
      [&] {
        ++frames;
        return !SceneLoaderBase::IsLoadingLevel();
      },
      max_frames);
  EXPECT_TRUE(idle) << "the loader is still switching";
  // The count is of checks, not frames, hence the one taken off: a loader found idle at the first
  // check gives 0.
  return frames - 1;
}

void SceneLoaderFixture::RunUntilScreenClear() {
  EXPECT_TRUE(harness.RunUntil([] { return ServiceFade::CurrentAlpha() == 0; }, 600));
}

}  // namespace TOLM::SceneManagement
