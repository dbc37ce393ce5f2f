/*
 * Puts each click component on an element at the screen's centre and drives it with real pointer
 * clicks, so the path from the event system through the button or toggle to the handler is
 * exercised. Small subclasses and replaced feedback hooks record what arrives. Pause state is held
 * statically by PauseManager, and a test that needs two elements at the centre switches the first
 * one off, since both would compete for the same click.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/ButtonClickSound.h"
#include "ui/ClickFeedback.h"
#include "ui/PauseButton.h"
#include "ui/PauseManager.h"
#include "ui/PauseToggleButton.h"
#include "ui/PointerClickHandler.h"
#include "ui/ToggleButton.h"

namespace TOLM {
namespace {

using Engine::Vector2;

// Overrides the change hook to keep the reported values in order, whether they came from a click
// or from SetToggle.
class RecordingToggle : public ToggleButton {
 public:
  std::vector<bool> values;

 protected:
  void OnValueChanged(bool on) override { values.push_back(on); }
};

// A concrete handler for the base class's pivot and animator set-up; OnButtonClick is the hook a
// subclass fills in.
class CountingButton : public ButtonClickHandler {
 public:
  int clicks = 0;

 protected:
  void OnButtonClick() override { ++clicks; }
};

using ClickComponentsTest = UiKitFixture;

TEST_F(ClickComponentsTest, PauseButtonsSetAndToggleThePlayersPause) {
  Engine::SceneObject& toggle_element = MakeElement("PauseToggle");
  // The handler before its button: it still hears it.
  toggle_element.AddComponent<PauseToggleButton>();
  toggle_element.AddComponent<Engine::Button>();
  harness.RunFrames(1);
  Click();
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_TRUE(PauseManager::IsGamePaused());
  Click();
  EXPECT_FALSE(PauseManager::IsPaused());

  // Leaves the centre free for the second button, which would otherwise share its clicks with this
  // one.
  toggle_element.SetActive(false);
  Engine::SceneObject& pause_element = MakeElement("Pause");
  pause_element.AddComponent<Engine::Button>();
  pause_element.AddComponent<PauseButton>().pause = true;
  harness.RunFrames(1);
  Click();
  // The second click tells setting from toggling: a toggle would resume the game here, while this
  // button writes its own `pause` value again and the game stays paused.
  Click();
  EXPECT_TRUE(PauseManager::IsGamePaused());
}

TEST_F(ClickComponentsTest, AClickReachesItsSubscribersOnlyWhileInteractable) {
  Engine::SceneObject& element = MakeElement("Blocker");
  auto& button = element.AddComponent<Engine::Button>();
  std::vector<Vector2> clicks;
  element.AddComponent<PointerClickHandler>().OnClick(
      [&](const Engine::PointerEventData& pointer) { clicks.push_back(pointer.position); });
  harness.RunFrames(1);
  // The handler is a separate component, yet it has to respect the interactable state of the
  // button beside it.
  button.SetInteractable(false);
  Click();
  EXPECT_TRUE(clicks.empty());
  button.SetInteractable(true);
  Click();
  ASSERT_EQ(clicks.size(), 1u);
  // The subscriber receives the pointer's screen position, not one relative to the element.
  EXPECT_EQ(clicks[0], kCentre);
}

TEST_F(ClickComponentsTest, ButtonsCentreTheirPivotInPlaceAndAnimateOnRealTime) {
  for (const bool center : {true, false}) {
    SCOPED_TRACE(center);
    Engine::SceneObject& element = MakeElement("Centred");
    auto& rect = static_cast<Engine::RectTransform&>(element.GetTransform());
    // A corner pivot with an uneven scale is the hard case. Moving the pivot to the centre must
    // shift the position by half the width times 2 and half the height times 0.5; leaving out the
    // scale would make the element jump.
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({-300, 200});
    rect.SetLocalScale({2, 0.5f, 1});
    Vector2 corners_before[4];
    // Taken before the handler is added, because the handler may change the pivot.
    rect.GetWorldCorners(corners_before);
    auto& animator = element.AddComponent<Engine::Animator>();
    element.AddComponent<Engine::Button>();
    element.AddComponent<CountingButton>().center_pivot = center;
    harness.RunFrames(1);

    // With center_pivot off the pivot keeps its corner, while the corners must stay put in both
    // cases.
    EXPECT_EQ(rect.Pivot(), center ? Vector2(0.5f, 0.5f) : Vector2(0, 1));
    Vector2 corners_after[4];
    rect.GetWorldCorners(corners_after);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(corners_after[i].x, corners_before[i].x, 1e-3f) << i;
      EXPECT_NEAR(corners_after[i].y, corners_before[i].y, 1e-3f) << i;
    }
    // Unscaled time keeps the button's animation going whatever the game's time scale is.
    EXPECT_EQ(animator.update_mode, Engine::Animator::UpdateMode::UnscaledTime);
    // Destruction is deferred, so a frame is run to clear the element before the next pass builds
    // its own.
    Engine::Object::Destroy(&element);
    harness.RunFrames(1);
  }
}

TEST_F(ClickComponentsTest, AToggleButtonHearsClicksAndItsOwnSetting) {
  Engine::SceneObject& element = MakeElement("Toggle");
  auto& toggle = element.AddComponent<Engine::Toggle>();
  auto& listener = element.AddComponent<RecordingToggle>();
  harness.RunFrames(1);
  Click();
  // A change made in code travels the same way as a click: the toggle switches and the listener
  // hears false after the earlier true.
  listener.SetToggle(false);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(listener.values, (std::vector<bool>{true, false}));
}

TEST_F(ClickComponentsTest, TheClickSoundPlaysWhilePausedThenVibrates) {
  std::vector<std::string> feedback;
  // Both hooks write to one list, which makes the order between sound and vibration part of the
  // check.
  ClickFeedback::play_ignoring_pause = [&](const std::string& name) { feedback.push_back(name); };
  ClickFeedback::vibrate = [&](std::int64_t ms) { feedback.push_back(std::to_string(ms) + " ms"); };
  Engine::SceneObject& element = MakeElement("Sounding");
  element.AddComponent<Engine::Button>();
  element.AddComponent<ButtonClickSound>();
  harness.RunFrames(1);
  PauseManager::SetPause(true);
  Click();
  EXPECT_EQ(feedback, (std::vector<std::string>{kClickSound, "20 ms"}));
}

}  // namespace
}  // namespace TOLM
