/*
 * Checks the components that tie scene objects to the loader: three displays that follow load
 * progress, a button that starts a switch and a handler for the back key. The tests drive them
 * with progress reports, clicks and key presses, then read the widgets, the active scene or the
 * loader's state. Tests that loop return to MainMenu at the end of a pass, so the next pass starts
 * from the same scene with an idle loader.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GoToSceneButton.h"
#include "scenes/LoadingIndicator.h"
#include "scenes/LoadingPercent.h"
#include "scenes/LoadingProgressRect.h"
#include "scenes/SceneLoader.h"
#include "scenes/SwitchBackToScene.h"
#include "services/AnalyticsManager.h"
#include "tests/scenes/SceneLoaderFixture.h"

namespace TOLM::SceneManagement {
namespace {

// The three progress displays on one object that outlives scene changes.
struct ProgressDisplays {
  ProgressDisplays() : object(Engine::SceneObject::CreateWith<Engine::RectTransform>("Progress")) {
    object.MarkPersistent();
    image.type = Engine::Image::Type::Filled;
    image.SetFillAmount(0);
    // The image and the text already exist at this point, because member initialisers run before
    // the constructor body. The displays are therefore added to an object that has the widgets
    // they write to.
    object.AddComponent<LoadingIndicator>();
    object.AddComponent<LoadingPercent>();
    object.AddComponent<LoadingProgressRect>();
  }
  Engine::RectTransform& Rect() {
    // The unchecked cast holds because the constructor creates the object with a RectTransform as
    // its transform.
    return static_cast<Engine::RectTransform&>(object.GetTransform());
  }

  // Must stay declared before image and text: members are initialised in declaration order, and
  // both are added to this object.
  Engine::SceneObject& object;
  Engine::Image& image = object.AddComponent<Engine::Image>();
  Engine::Text& text = object.AddComponent<Engine::Text>();
};

using SceneComponentsTest = SceneLoaderFixture;

TEST_F(SceneComponentsTest, ProgressDisplaysFollowTheLoadWhileEnabled) {
  StartInFirstScene();
  ProgressDisplays displays;
  // Reported directly, with no switch running. The value 0.45 becomes a fill of 0.45, the text
  // "45.0 %" and a right anchor of 0.45, while the upper anchor stays at 1, so the bar grows
  // sideways only.
  SceneLoaderBase::ChangeLoadProgress(0.45f);
  EXPECT_FLOAT_EQ(displays.image.FillAmount(), 0.45f);
  EXPECT_EQ(displays.text.GetText(), "45.0 %");
  EXPECT_FLOAT_EQ(displays.Rect().AnchorMax().x, 0.45f);
  EXPECT_FLOAT_EQ(displays.Rect().AnchorMax().y, 1);

  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  EXPECT_FLOAT_EQ(displays.image.FillAmount(), 1);
  EXPECT_EQ(displays.text.GetText(), "100.0 %");
  EXPECT_FLOAT_EQ(displays.Rect().AnchorMax().x, 1);

  displays.object.SetActive(false);
  // An inactive object must miss this report and keep the values of the finished load.
  SceneLoaderBase::ChangeLoadProgress(0.2f);
  EXPECT_FLOAT_EQ(displays.image.FillAmount(), 1);
  EXPECT_EQ(displays.text.GetText(), "100.0 %");
}

TEST_F(SceneComponentsTest, GoToSceneButtonPrefersItsSafeTarget) {
  StartInFirstScene();
  // An empty safe target falls back to target; a filled one wins although target is still set to
  // MapScene.
  for (const auto& [safe_target, expected] :
       {std::pair{"", "MapScene"}, std::pair{"BoxingScene", "BoxingScene"}}) {
    SCOPED_TRACE(expected);
    auto& object = Engine::SceneObject::CreateWith<Engine::RectTransform>("Play");
    auto& button = object.AddComponent<Engine::Button>();
    auto& go = object.AddComponent<GoToSceneButton>();
    go.target = Scenes::MapScene;
    go.safeTarget = safe_target;
    harness.RunFrames(1);  // the button is found on the first step
    button.onClick.Invoke();
    RunUntilIdle();
    EXPECT_EQ(harness.ActiveSceneName(), expected);
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    RunUntilIdle();
  }
}

TEST_F(SceneComponentsTest, GoToSceneButtonResetsTheGameModeOnlyWhenAsked) {
  StartInFirstScene();
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "keep");
    // Any value other than 0 would do; it tells a reset from a mode left alone.
    AnalyticsManager::game_mode = 3;
    auto& object = Engine::SceneObject::CreateWith<Engine::RectTransform>("Play");
    auto& button = object.AddComponent<Engine::Button>();
    auto& go = object.AddComponent<GoToSceneButton>();
    go.target = Scenes::MapScene;
    go.resetGameMode = reset;
    harness.RunFrames(1);
    button.onClick.Invoke();
    // Checked before another frame runs, so the reset has to happen within the click itself.
    EXPECT_EQ(AnalyticsManager::game_mode, reset ? 0 : 3);
    RunUntilIdle();
    EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    RunUntilIdle();
  }
  // The mode is static and would otherwise carry over into later tests.
  AnalyticsManager::game_mode = 0;
}

TEST_F(SceneComponentsTest, BackKeySwitchesToTheNamedSceneFirst) {
  StartInFirstScene();
  // The same precedence as for the button: the name wins when filled, the enumerated scene serves
  // when it is empty.
  for (const auto& [scene_name, expected] :
       {std::pair{"", "MapScene"}, std::pair{"BoxingScene", "BoxingScene"}}) {
    SCOPED_TRACE(expected);
    auto& back = Engine::SceneObject::Create("Back").AddComponent<SwitchBackToScene>();
    back.target_scene = Scenes::MapScene;
    back.sceneName = scene_name;
    harness.PressKey(Engine::KeyCode::Back);
    // Without a running switch the second key press would prove nothing, so the test stops here if
    // none has started.
    ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
    harness.PressKey(Engine::KeyCode::Back);  // ignored while switching
    RunUntilIdle();
    EXPECT_EQ(harness.ActiveSceneName(), expected);
    // Had the second press reached the loader, it would have logged its refusal of a switch during
    // a switch.
    EXPECT_FALSE(harness.Log().ContainsSubstring(Engine::LogType::Error, "still a transition"));
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    RunUntilIdle();
  }
}

TEST_F(SceneComponentsTest, DisabledSwitchBackIgnoresTheBackKey) {
  StartInFirstScene();
  auto& back = Engine::SceneObject::Create("Back").AddComponent<SwitchBackToScene>();
  back.target_scene = Scenes::MapScene;
  // Only the component is disabled; its object stays active.
  back.SetEnabled(false);
  harness.PressKey(Engine::KeyCode::Back);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
}  // namespace TOLM::SceneManagement
