/*
 * Exercises dialogue panels through the ways they open and close: direct calls, blocker taps, the
 * back key, the player's pause and competing ordered views. MakePanel wires a panel while its root
 * is off, then enables it and runs a frame. Two states are told apart throughout: isVisible() is
 * whether the panel counts as open, while Shown() is whether its inner element is active, which
 * lags behind while it shrinks. The open-panel list, the pause and the ordered views are static,
 * so a change in one panel can affect another.
 */
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/IOrderedView.h"
#include "foundation/OrderedViewsManager.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/DialoguePanel.h"
#include "ui/PauseManager.h"
#include "ui/PausePanel.h"
#include "ui/QuitMenu.h"
#include "ui/SettingsPanel.h"
#include "ui/UiTemplates.h"
#include "ui/WarningPanel.h"

namespace TOLM {
namespace {

using Engine::KeyCode;

constexpr Engine::Vector2 kCorner{20, 20};  // on the blocker, clear of the panel
// The plain warning panel's accept button, from the screen's centre.
constexpr Engine::Vector2 kPlainAccept{-110, -130};

// Ignores visibility changes; it is there just to take a higher place than the panel in the
// ordered views.
struct Cover : IOrderedView {
  void OnVisibilityChanged(bool) override {}
};

class DialoguePanelTest : public UiKitFixture {
 protected:
  // A full-screen blocker with a 200×200 panel above it, both under an object that stays on.
  template <class Panel>
  Panel& MakePanel(const std::string& name) {
    Engine::SceneObject& root =
        Engine::SceneObject::CreateWith<Engine::RectTransform>(name, canvas->Element());
    // Off while the parts are put together, so the panel component is not enabled before its
    // blocker and pannel are assigned.
    root.SetActive(false);
    Engine::SceneObject& blocker = MakeElement(name + "Blocker");
    blocker.GetTransform().SetParent(&root.GetTransform(), false);
    auto& blocker_rect = static_cast<Engine::RectTransform&>(blocker.GetTransform());
    blocker_rect.SetSizeDelta({1280, 720});
    // Made after the blocker and so drawn above it: a tap on the panel does not reach the blocker,
    // while one at kCorner does.
    Engine::SceneObject& pannel = MakeElement(name + "Pannel");
    pannel.GetTransform().SetParent(&root.GetTransform(), false);
    static_cast<Engine::RectTransform&>(pannel.GetTransform()).SetSizeDelta({200, 200});
    auto& panel = root.AddComponent<Panel>();
    panel.blocker = &blocker;
    panel.pannel = &static_cast<Engine::RectTransform&>(pannel.GetTransform());
    root.SetActive(true);
    harness.RunFrames(1);
    return panel;
  }
  // The open animation is read from the horizontal scale: 0 is closed, 1 fully open.
  static float Scale(const DialoguePanel& panel) { return panel.pannel->LocalScale().x; }
  static bool Shown(const DialoguePanel& panel) { return panel.pannel->Owner().ActiveSelf(); }
  void Press(KeyCode key) {
    harness.PressKey(key);
    harness.RunFrames(1);
  }
  // Sixty frames to the second: 0.2 is 12 frames and 0.3 is 18.
  void RunSeconds(double seconds) { harness.RunFrames(static_cast<long>(seconds * 60)); }
};

TEST_F(DialoguePanelTest, StartsClosedGrowsOpenAndABlockerTapClosesItOnlyAfterTheAnimation) {
  DialoguePanel& panel = MakePanel<DialoguePanel>("Dialog");
  EXPECT_FALSE(panel.isVisible());
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(panel.blocker->ActiveSelf());

  std::vector<bool> told;
  panel.OnVisibleChanged += [&](bool visible) { told.push_back(visible); };
  panel.ShowPannel(true);
  EXPECT_TRUE(Shown(panel));
  // Six frames are 0.1 seconds, which falls in the middle of the growth.
  harness.RunFrames(6);
  EXPECT_GT(Scale(panel), 0.2f);
  EXPECT_LT(Scale(panel), 1);
  harness.Tap(kCorner);
  harness.RunFrames(2);
  EXPECT_TRUE(panel.isVisible()) << "a tap before timeAllowBlocker is ignored";
  // Lets the growth finish, so that the next tap comes when the blocker is listening.
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(Scale(panel), 1);

  harness.Tap(kCorner);
  harness.RunFrames(2);
  // The panel counts as closed at once, although it is still on screen and shrinking.
  EXPECT_FALSE(panel.isVisible());
  EXPECT_TRUE(Shown(panel)) << "it shrinks first";
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Scale(panel), 0);
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(panel.blocker->ActiveSelf());
  // One report for opening and one for closing; the ignored tap and the end of the shrinking add
  // none.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(DialoguePanelTest, TheAnimationRunsInRealTimeAndAToggleReversesItFromWhereItIs) {
  DialoguePanel& panel = MakePanel<DialoguePanel>("Dialog");
  PauseManager::SetPause(true);
  panel.TogglePannel();
  harness.RunFrames(6);
  // The size reached so far, from which the reversed animation has to start.
  const float half = Scale(panel);
  ASSERT_GT(half, 0.2f) << "it grows while the game is paused";
  panel.TogglePannel();
  harness.RunFrames(1);
  EXPECT_LT(Scale(panel), half);
  // One frame back may take off only a small step. Restarting from full size would land above
  // `half`, and snapping shut would land well below it.
  EXPECT_GT(Scale(panel), half - 0.2f) << "no jump back to full size";
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Scale(panel), 0);
  EXPECT_FALSE(Shown(panel));
}

TEST_F(DialoguePanelTest, AMoreImportantViewClosesThePanelOrOnlyHidesIt) {
  for (const bool close : {true, false}) {
    SCOPED_TRACE(close ? "disable_on_overlap_view" : "hide only");
    DialoguePanel& panel = MakePanel<DialoguePanel>(close ? "Closes" : "Hides");
    panel.contains_external_links = true;
    panel.disable_on_overlap_view = close;
    panel.order_of_view = 2;
    panel.ShowPannel(true, false);
    ASSERT_EQ(OrderedViewsManager::Nodes().size(), 1U);
    Cover cover;
    // Order 5 outranks the panel's 2, so the manager tells the panel to give way.
    OrderedViewsManager::AddView(&cover, 5);
    RunSeconds(0.3);
    EXPECT_FALSE(Shown(panel));
    // A panel that is merely hidden still counts as open, which is what lets it return once the
    // cover is gone.
    EXPECT_EQ(panel.isVisible(), !close);
    // The cover is a local object and the manager holds its address, so it has to leave before the
    // pass ends.
    OrderedViewsManager::RemoveView(&cover);
    RunSeconds(0.3);
    EXPECT_EQ(Shown(panel), !close) << "a hidden panel comes back, a closed one does not";
    EXPECT_EQ(OrderedViewsManager::Nodes().size(), close ? 0U : 1U);
    // Takes the hide-only panel out of the views; for the one already closed this changes nothing.
    panel.ShowPannel(false, false);
    EXPECT_TRUE(OrderedViewsManager::Nodes().empty());
  }
}

TEST_F(DialoguePanelTest, ThePausePanelFollowsThePlayersPauseAndTheBackKey) {
  PausePanel& pause = MakePanel<PausePanel>("PausePanel");
  Press(KeyCode::Back);
  EXPECT_TRUE(PauseManager::IsGamePaused());
  EXPECT_TRUE(pause.isVisible());
  // Waits out the opening animation before the next press.
  RunSeconds(0.3);
  Press(KeyCode::Back);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(pause.isVisible());

  PauseManager::SetPause(true);
  RunSeconds(0.3);
  harness.Tap(kCorner);
  harness.RunFrames(2);
  EXPECT_FALSE(PauseManager::IsPaused()) << "a blocker tap resumes";

  ADS::Core::AdsInterop::interstitial_shown = true;
  PauseManager::SetPause(true, false);
  // This pause is set with false as its second argument while an interstitial is marked as shown,
  // so the panel must not take it for the player's own.
  EXPECT_FALSE(pause.isVisible()) << "an advertisement's pause opens no menu";
  PauseManager::SetPause(false, false);
  // The flag is static and would otherwise keep later pauses from opening the menu.
  ADS::Core::AdsInterop::interstitial_shown = false;

  PauseManager::SetPause(true);
  pause.Owner().SetActive(false);
  // Without this release nothing on screen could end the pause, since the panel that resumes the
  // game is gone.
  EXPECT_FALSE(PauseManager::IsPaused()) << "a disabled pause panel never leaves the game paused";
}

TEST_F(DialoguePanelTest, TheBackKeyClosesAPanelOpenedOverThePausePanelFirst) {
  PausePanel& pause = MakePanel<PausePanel>("PausePanel");
  SettingsPanel& settings = MakePanel<SettingsPanel>("SettingsPanel");
  Press(KeyCode::Back);
  settings.OpenSettingsPannel();
  // The names come in the order of opening, so the last is the topmost and the first to answer the
  // back key.
  EXPECT_EQ(DialoguePanel::OpenPanelNames(),
            (std::vector<std::string>{"PausePanel", "SettingsPanel"}));
  Press(KeyCode::Back);
  EXPECT_FALSE(settings.isVisible());
  EXPECT_TRUE(pause.isVisible());
  // Closing the settings must not resume the game: that press was used up by the upper panel.
  EXPECT_TRUE(PauseManager::IsPaused());
  Press(KeyCode::Back);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(DialoguePanel::OpenPanelNames().empty());
}

TEST_F(DialoguePanelTest, TheQuitQuestionOpensAndClosesWithTheBackKeyAndItsAcceptQuits) {
  // The question is built from a registered template, so the templates must be there before the
  // first press.
  RegisterUiTemplates();
  Engine::SceneObject::Create("Quit").AddComponent<QuitMenu>();

  Press(KeyCode::Back);
  WarningPanel* question = WarningPanel::Current();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->warning_text->GetText(), "Do you want to quit ?");
  EXPECT_EQ(DialoguePanel::OpenPanelNames(), std::vector<std::string>{"QuitPanel"});
  Press(KeyCode::Back);
  // The question is thrown away on closing rather than kept hidden, so the next press has to make
  // a new one.
  EXPECT_TRUE(question->IsDisposed()) << "a second press closes it";
  EXPECT_TRUE(DialoguePanel::OpenPanelNames().empty());
  EXPECT_FALSE(Engine::Application::IsQuitRequested());

  Press(KeyCode::Back);
  // The accept button reaches its place only at full scale. At half scale it would sit at (-55,
  // -65) from the centre instead of (-110, -130), and the tap would miss its middle.
  RunSeconds(0.3);
  harness.Tap(kCentre + kPlainAccept);
  harness.RunFrames(1);
  EXPECT_TRUE(Engine::Application::IsQuitRequested());
  EXPECT_EQ(DialoguePanel::OpenPanelNames(), std::vector<std::string>{"QuitPanel"})
      << "the question stays while the application ends";
}

TEST_F(DialoguePanelTest, APausePanelFirstEnabledWhileTheGameIsPausedComesUpOpen) {
  // The pause begins before the panel exists, so the panel cannot hear the change and has to read
  // the current state when enabled.
  PauseManager::SetPause(true);
  PausePanel& pause = MakePanel<PausePanel>("PausePanel");
  harness.RunFrames(2);
  EXPECT_TRUE(pause.isVisible());
  EXPECT_TRUE(Shown(pause));
  // Full size after so few frames means it did not grow: six frames after an ordinary opening the
  // scale is still below 1.
  EXPECT_FLOAT_EQ(Scale(pause), 1);
}

TEST_F(DialoguePanelTest, ADisabledPanelLeavesTheOpenPanelsAndComesBackWhenEnabled) {
  DialoguePanel& panel = MakePanel<DialoguePanel>("Dialog");
  panel.ShowPannel(true, false);
  panel.Owner().SetActive(false);
  EXPECT_TRUE(DialoguePanel::OpenPanelNames().empty());
  // False means that no open panel took the key, so a disabled one cannot swallow it.
  EXPECT_FALSE(DialoguePanel::BackToTopmost()) << "the back key passes over it";
  panel.Owner().SetActive(true);
  // It remembers that it was open, and enabling it puts it back on the list without another
  // ShowPannel.
  EXPECT_EQ(DialoguePanel::OpenPanelNames(), std::vector<std::string>{"Dialog"});
}

// Both listen to the back key: one press must pause once, not pause and at once resume.
TEST_F(DialoguePanelTest, OnePressOfTheBackKeyIsHandledOnceWithAPausePanelAndAQuitMenu) {
  RegisterUiTemplates();
  PausePanel& pause = MakePanel<PausePanel>("PausePanel");
  Engine::SceneObject::Create("Quit").AddComponent<QuitMenu>();
  Press(KeyCode::Back);
  EXPECT_TRUE(PauseManager::IsGamePaused());
  EXPECT_TRUE(pause.isVisible());
  EXPECT_FALSE(WarningPanel::IsShown()) << "no quit question over the pause";
  RunSeconds(0.3);
  // The resuming press belongs to the pause panel alone; the quit menu must not answer it with its
  // question.
  Press(KeyCode::Back);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(WarningPanel::IsShown());
}

}  // namespace
}  // namespace TOLM
