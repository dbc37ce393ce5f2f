/*
 * Runs the whole game at several window shapes and checks that what a player must tap or see lies
 * inside the window. StartAt comes first in each test: it sizes the screen, boots the game and
 * waits for the main menu. From there Show moves from scene to scene, or ExpectPanelOnScreen opens
 * a panel by a tap or a key, and both lead to ExpectOnScreen, which holds a control's corners
 * against the window's size in pixels. The harness member carries the running game between these
 * steps, and time passes as the test runs its frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"  // Toggle.h needs it complete
#include "foundation/GetScreen.h"
#include "game/GameSetup.h"
#include "game/autoplay/SceneWatch.h"
#include "game/progress/AppData.h"
#include "localization/SlidingPanel.h"
#include "scenes/SceneLoader.h"
#include "tests/support/Harness.h"
#include "ui/DialoguePanel.h"

namespace {

// The name ends up in the test's name through WindowName, so two windows must still differ once
// ':' and '.' have become '_'.
struct Window {
  const char* name;
  int width;
  int height;
};

// Width over height goes from square to very wide: 1080/1080 is 1, 1024/768 is 1.33, 1280/720 is
// 1.78 and 1560/720 is 2.17, the same as 19.5/9.
constexpr Window kWindows[] = {
    {"16:9", 1280, 720}, {"4:3", 1024, 768}, {"19.5:9", 1560, 720}, {"1:1", 1080, 1080}};
// Characters whose feet or heads touch the view's edge still count as in view.
constexpr float kCharacterMargin = 0.5f;

// Any name that holds "CutScene" counts, such as FirstCutScene. A new story scene needs that in
// its name, or it will be asked for buttons.
bool IsStory(const std::string& scene) {
  return scene.find("CutScene") != std::string::npos;
}

class LayoutAspectsTest : public ::testing::TestWithParam<Window> {
 protected:
  // This body runs before the harness member is destroyed, so progress is reset while the game
  // still exists, and the next window starts without this one's.
  ~LayoutAspectsTest() override { AppData::ResetInstance(); }

  // The size is set before the game is set up and started, so the first scene is already laid out
  // for this window.
  void StartAt(const Window& window) {
    harness.SetScreenSize(window.width, window.height);
    SetUpGame(harness.GetRuntime());
    harness.Start();
    ASSERT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MainMenu"); }));
  }

  // InitScene is left out because the game passes through it by itself on the way to the menu. The
  // names come in build order, which is also the order in which the test visits them.
  std::vector<std::string> ScenesToShow() {
    std::vector<std::string> scenes;
    for (int i = 0; i < harness.Scenes().SceneCountInBuild(); ++i)
      if (harness.Scenes().BuildName(i) != "InitScene")
        scenes.push_back(harness.Scenes().BuildName(i));
    return scenes;
  }

  // Does nothing when the scene is already active, as the main menu is right after StartAt.
  // Otherwise it waits until the scene has settled, so that the checks do not measure the scene
  // being left.
  void Show(const std::string& scene) {
    if (SceneWatch::ActiveScene() == scene) return;
    ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(scene));
    ASSERT_TRUE(harness.RunUntil([&] { return SceneWatch::SettledIn(scene); }));
    harness.RunFrames(30);  // first frames placed, intros under way
  }

  // A control in a scrolled list counts by the list's window: all of it that can be seen and
  // tapped.
  static void ExpectOnScreen(const Window& window, const Engine::SceneObject& control) {
    // Under a mask the mask's own rectangle is measured in place of the control's, so a list item
    // that is scrolled out of sight does not fail the test.
    const auto* mask = control.GetComponentInParent<Engine::RectMask2D>();
    Engine::Vector2 corners[4];
    Engine::RectTransform::Of((mask ? mask->Owner() : control).GetTransform())
        ->GetWorldCorners(corners);
    // Half a pixel of slack absorbs rounding in the layout: in a window 1280 wide, x may run from
    // -0.5 to 1280.5.
    for (const Engine::Vector2& c : corners) {
      EXPECT_GE(c.x, -0.5f) << control.Name();
      EXPECT_GE(c.y, -0.5f) << control.Name();
      EXPECT_LE(c.x, static_cast<float>(window.width) + 0.5f) << control.Name();
      EXPECT_LE(c.y, static_cast<float>(window.height) + 0.5f) << control.Name();
    }
  }

  // Inactive buttons are passed over, since the player cannot tap them. The count guards against
  // an empty pass: a scene that came up without its buttons would otherwise have nothing to fail
  // on.
  void ExpectButtonsOnScreen(const Window& window) {
    int buttons = 0;
    for (const auto& object : Engine::World::Current().Objects()) {
      if (!object->GetComponent<Engine::Button>() || !object->ActiveInHierarchy()) continue;
      ++buttons;
      ExpectOnScreen(window, *object);
    }
    EXPECT_GT(buttons, 0) << "every scene but the stories has buttons";
  }

  // Returns the first active object of that name, or null. An inactive one is not found, so a
  // panel that failed to open shows up as null.
  static Engine::SceneObject* Find(const std::string& name) {
    for (const auto& object : Engine::World::Current().Objects())
      if (object->Name() == name && object->ActiveInHierarchy()) return object.get();
    return nullptr;
  }

  // Opens a panel with `open`; its buttons and switches must all be on screen.
  void ExpectPanelOnScreen(const Window& window, const std::string& panel,
                           const std::function<void()>& open) {
    SCOPED_TRACE(panel);
    open();
    harness.RunFrames(45);  // panels grow and slide in real time
    // Looked up after `open` has run, because Find does not see a panel that is still inactive.
    const Engine::SceneObject* root = Find(panel);
    ASSERT_NE(root, nullptr);
    std::vector<const Engine::SceneObject*> controls;
    for (const auto* button : root->GetComponentsInChildren<Engine::Button>())
      controls.push_back(&button->Owner());
    for (const auto* toggle : root->GetComponentsInChildren<Engine::Toggle>())
      controls.push_back(&toggle->Owner());
    EXPECT_FALSE(controls.empty());
    for (const Engine::SceneObject* control : controls) ExpectOnScreen(window, *control);
    // There are two kinds of panel. One with a DialoguePanel is measured by its inner `pannel` and
    // must be listed among the open panels; one without is measured by its root and must have its
    // slider shown.
    const auto* dialogue = root->GetComponent<TOLM::DialoguePanel>();
    if (!dialogue) {  // the sliding language list
      ExpectOnScreen(window, *root);
      EXPECT_TRUE(root->GetComponent<TOLM::Localization::SlidingPanel>()->sliderShown);
      return;
    }
    ExpectOnScreen(window, dialogue->pannel->Owner());
    const std::vector<std::string> open_panels = TOLM::DialoguePanel::OpenPanelNames();
    EXPECT_NE(std::find(open_panels.begin(), open_panels.end(), panel), open_panels.end());
  }

  // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (100, 40) and (300,
  // 80) give a tap at (200, 60).
  void Tap(const std::string& name) {
    const Engine::SceneObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    Engine::Vector2 corners[4];
    Engine::RectTransform::Of(object->GetTransform())->GetWorldCorners(corners);
    harness.Tap((corners[0] + corners[2]) * 0.5f);
  }

  // Tests the position of each character, not its outline. With a view from -8 to 8 across, x must
  // lie between -7.5 and 7.5, while y need only be inside the view. A scene with neither character
  // passes.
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
    // Story scenes are still opened, so a failure to load one is caught, but they are spared the
    // checks below, which demand a button.
    if (IsStory(scene)) continue;
    ExpectButtonsOnScreen(window);
    ExpectCharactersInView();
  }
}

TEST_P(LayoutAspectsTest, EveryPanelsControlsAreOnScreen) {
  const Window window = GetParam();
  StartAt(window);
  ExpectPanelOnScreen(window, "LanguagePanel", [&] { Tap("LanguageButton"); });
  // The same button closes the list again, and the frames let it slide away, so the quit panel
  // opens over a bare menu.
  Tap("LanguageButton");
  harness.RunFrames(45);
  ExpectPanelOnScreen(window, "QuitPanel", [&] { harness.PressKey(Engine::KeyCode::Escape); });
  harness.PressKey(Engine::KeyCode::Escape);
  harness.RunFrames(45);

  Show("WeightLiftingScene");
  // Escape opens a different panel here than in the menu. The pause panel is left open on purpose,
  // as the settings are reached from there.
  ExpectPanelOnScreen(window, "PausePanel", [&] { harness.PressKey(Engine::KeyCode::Escape); });
  ExpectPanelOnScreen(window, "SettingsPanel", [&] { Tap("SettingsButton"); });
}

// Test names may not hold ':' or '.', so "19.5:9" becomes "19_5_9".
std::string WindowName(const ::testing::TestParamInfo<Window>& window) {
  std::string name = window.param.name;
  for (char& c : name)
    if (c == ':' || c == '.') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutAspectsTest, ::testing::ValuesIn(kWindows), WindowName);

}  // namespace
