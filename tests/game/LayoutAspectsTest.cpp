#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GetScreen.h"
#include "game/GameSetup.h"
#include "game/autoplay/SceneWatch.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"
#include "tests/support/Harness.h"

namespace {

struct Window {
  const char* name;
  int width;
  int height;
};

constexpr Window kWindows[] = {
    {"16:9", 1280, 720}, {"4:3", 1024, 768}, {"19.5:9", 1560, 720}, {"1:1", 1080, 1080}};
// Characters whose feet or heads touch the view's edge still count as in view.
constexpr float kCharacterMargin = 0.5f;

bool IsStory(const std::string& scene) {
  return scene.find("CutScene") != std::string::npos;
}

class LayoutAspectsTest : public ::testing::TestWithParam<Window> {
 protected:
  ~LayoutAspectsTest() override { AppData::ResetInstance(); }

  void StartAt(const Window& window) {
    harness.SetScreenSize(window.width, window.height);
    SetUpGame(harness.GetRuntime());
    harness.Start();
    ASSERT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MainMenu"); }));
  }

  std::vector<std::string> ScenesToShow() {
    std::vector<std::string> scenes;
    for (int i = 0; i < harness.Scenes().SceneCountInBuild(); ++i)
      if (harness.Scenes().BuildName(i) != "InitScene")
        scenes.push_back(harness.Scenes().BuildName(i));
    return scenes;
  }

  void Show(const std::string& scene) {
    if (SceneWatch::ActiveScene() == scene) return;
    ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(scene));
    ASSERT_TRUE(harness.RunUntil([&] { return SceneWatch::SettledIn(scene); }));
    harness.RunFrames(30);  // first frames placed, intros under way
  }

  void ExpectButtonsOnScreen(const Window& window) {
    int buttons = 0;
    for (const auto& object : Engine::World::Current().Objects()) {
      const Engine::Button* button = object->GetComponent<Engine::Button>();
      if (!button || !object->ActiveInHierarchy()) continue;
      ++buttons;
      Engine::Vector2 corners[4];
      Engine::RectTransform::Of(*button)->GetWorldCorners(corners);
      for (const Engine::Vector2& c : corners) {
        EXPECT_GE(c.x, -0.5f) << object->Name();
        EXPECT_GE(c.y, -0.5f) << object->Name();
        EXPECT_LE(c.x, static_cast<float>(window.width) + 0.5f) << object->Name();
        EXPECT_LE(c.y, static_cast<float>(window.height) + 0.5f) << object->Name();
      }
    }
    EXPECT_GT(buttons, 0) << "every scene but the stories has buttons";
  }

  static void ExpectCharactersInView() {
    const Engine::Camera* camera = TOLM::GetScreen::FindCamera();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 min = TOLM::GetScreen::MinWorld(*camera);
    const Engine::Vector3 max = TOLM::GetScreen::MaxWorld(*camera);
    for (const auto& object : Engine::World::Current().Objects()) {
      if (!object->ActiveInHierarchy()) continue;
      if (object->Name() != "Trainer" && object->Name() != "Flumo") continue;
      const Engine::Vector3 at = object->GetTransform().Position();
      EXPECT_GT(at.x, min.x + kCharacterMargin) << object->Name();
      EXPECT_LT(at.x, max.x - kCharacterMargin) << object->Name();
      EXPECT_GT(at.y, min.y) << object->Name();
      EXPECT_LT(at.y, max.y) << object->Name();
    }
  }

  Testing::Harness harness;
};

TEST_P(LayoutAspectsTest, EveryScenesButtonsAreOnScreenAndItsCharactersInView) {
  const Window window = GetParam();
  StartAt(window);
  const std::vector<std::string> scenes = ScenesToShow();
  ASSERT_GE(scenes.size(), 13u) << "the menu, the map, nine games and two stories";
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    Show(scene);
    if (IsStory(scene)) continue;
    ExpectButtonsOnScreen(window);
    ExpectCharactersInView();
  }
}

std::string WindowName(const ::testing::TestParamInfo<Window>& window) {
  std::string name = window.param.name;
  for (char& c : name)
    if (c == ':' || c == '.') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutAspectsTest, ::testing::ValuesIn(kWindows), WindowName);

}  // namespace
