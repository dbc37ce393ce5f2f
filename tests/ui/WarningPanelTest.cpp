/*
 * Opens warning panels and service messages the way game code does, by chained calls, then taps
 * the screen and runs frames to see what is shown, called and destroyed. A panel goes through
 * three stages here: it grows after opening, counts as disposed as soon as closing is done, and is
 * destroyed only some time later. Most tests therefore call `Settle` between steps, so that the
 * box accepts taps and closed panels are gone before the next check.
 */
#include "ui/WarningPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "foundation/OrderedViewsManager.h"
#include "foundation/ServiceContainer.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/DialoguePanel.h"
#include "ui/PauseManager.h"
#include "ui/ServiceMessage.h"
#include "ui/UiTemplates.h"

namespace TOLM {
namespace {

using Engine::Vector2;

// Places on the plain template, from the screen's centre.
constexpr Vector2 kAccept{-110, -130};
// Mirrors `kAccept` across the vertical centre line.
constexpr Vector2 kCancel{110, -130};
constexpr Vector2 kPicture{0, 40};
// A screen position, not an offset from the centre as the others are. Callers pass `kCorner -
// kCentre`, which is {-620, -340}, and `TapAt` adds the centre back to reach {20, 20}.
constexpr Vector2 kCorner{20, 20};  // on the shade, clear of the box

class WarningPanelTest : public UiKitFixture {
 protected:
  // Without the templates the panels come up as empty components, the case that the test calling
  // `Resources::Reset` covers.
  WarningPanelTest() { RegisterUiTemplates(); }
  void TapAt(Vector2 offset) {
    harness.Tap(kCentre + offset);
    // Gives the tap's effects two frames to happen before the caller checks them.
    harness.RunFrames(2);
  }
  // Counts 60 frames to the second and drops any fraction of a frame: 0.6 becomes 36 frames.
  void RunSeconds(double seconds) { harness.RunFrames(static_cast<long>(seconds * 60)); }
  // A null element counts as inactive, and so does one whose own object is on under a parent that
  // is off.
  static bool Active(const Engine::Component* element) {
    return element && element->Owner().ActiveInHierarchy();
  }
  // Asks about `pannel` and not the component itself, which lives on while its view is hidden.
  static bool OnScreen(const WarningPanel& panel) { return Active(panel.pannel.Get()); }
  // Long enough for the box to grow and for a closed panel to be gone.
  void Settle() { RunSeconds(0.6); }
};

TEST_F(WarningPanelTest, ChainedCallsShowWhatTheySetAndAcceptCallsThenCloses) {
  int accepted = 0;
  WarningPanel& panel = WarningPanel::Show("Ready?", false)
                            .SetTitle("Question")
                            .OnAccept([&] { ++accepted; })
                            .OnCancel(nullptr)
                            .OnCancel(nullptr);
  EXPECT_EQ(&panel, WarningPanel::Current());
  EXPECT_EQ(panel.warning_text->GetText(), "Ready?");
  EXPECT_EQ(panel.tigle_text->GetText(), "Question");
  for (const Engine::Component* element :
       {static_cast<const Engine::Component*>(panel.warning_text.Get()),
        static_cast<const Engine::Component*>(panel.tigle_text.Get()),
        static_cast<const Engine::Component*>(panel.accept_button.Get()),
        static_cast<const Engine::Component*>(panel.cancel_button.Get())})
    EXPECT_TRUE(Active(element)) << element->Owner().Name();
  EXPECT_FALSE(Active(panel.toggle.Get())) << "what is not set stays hidden";
  EXPECT_FALSE(Active(panel.image.Get()));
  EXPECT_EQ(DialoguePanel::OpenPanelNames(), std::vector<std::string>{"WarningPanel"});
  ASSERT_EQ(OrderedViewsManager::Nodes().size(), 1U) << "below the fade it is an ordered view";

  Settle();
  TapAt(kAccept);
  EXPECT_EQ(accepted, 1);
  EXPECT_TRUE(panel.IsDisposed());
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_TRUE(DialoguePanel::OpenPanelNames().empty());
  // The reference turns empty once the panel is destroyed, so it can be tested after `Settle`,
  // when `panel` may no longer be used.
  Engine::Ref<WarningPanel> closed = &panel;
  Settle();
  EXPECT_FALSE(closed) << "destroyed half a second after closing";
  EXPECT_TRUE(OrderedViewsManager::Nodes().empty());

  // Cancel added twice still closes once per tap.
  WarningPanel& second = WarningPanel::Show("Again", false).OnCancel(nullptr).OnCancel(nullptr);
  // Asked of the button directly, since a tap alone would not tell one listener from two.
  EXPECT_EQ(second.cancel_button->onClick.Count(), 1U);
  Settle();
  TapAt(kCancel);
  EXPECT_TRUE(second.IsDisposed());
}

TEST_F(WarningPanelTest, ChainedMessagesStackNewestOnTopAndTheOlderComesBackInOrder) {
  WarningPanel& first = WarningPanel::Show("first", false);
  WarningPanel& second = WarningPanel::Show("second", false);
  Settle();
  EXPECT_EQ(WarningPanel::Current(), &second);
  EXPECT_TRUE(OnScreen(second));
  EXPECT_FALSE(OnScreen(first)) << "only the newest is shown";
  EXPECT_EQ(DialoguePanel::OpenPanelNames(),
            (std::vector<std::string>{"WarningPanel", "WarningPanel"}));

  second.HideMessage();
  Settle();
  EXPECT_TRUE(OnScreen(first)) << "closing the newer leaves the older on screen";
  EXPECT_EQ(WarningPanel::Current(), &first);
  // Closes the current panel, which is `first` now that the newer one is gone.
  WarningPanel::Hide();
  EXPECT_TRUE(first.IsDisposed());
  EXPECT_FALSE(WarningPanel::IsShown());
  Settle();

  // Above the fade a panel stays out of the ordered views; the apology is made once.
  WarningPanel& sorry = WarningPanel::ShowWarningTryLater();
  // While the apology is open, a second request returns the same panel instead of stacking
  // another.
  EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), &sorry);
  EXPECT_EQ(sorry.warning_text->GetText(), "Oh, something broken. Please try again later.");
  EXPECT_TRUE(OrderedViewsManager::Nodes().empty());
  // The last sibling is drawn on top; with three children that is index 2.
  EXPECT_EQ(sorry.GetTransform().SiblingIndex(),
            ServiceContainer::CanvasContainer().ChildCount() - 1)
      << "above the fade";
}

TEST_F(WarningPanelTest, ATapAroundTheBoxIsIgnoredUntilTheBoxHasGrown) {
  WarningPanel& panel = WarningPanel::ShowPleaseWait(false);
  EXPECT_EQ(panel.warning_text->GetText(), "Please wait");
  // Three frames are a twentieth of a second, so the box is still growing when the tap lands. The
  // same tap after `Settle` closes the panel.
  harness.RunFrames(3);
  TapAt(kCorner - kCentre);
  EXPECT_FALSE(panel.IsDisposed()) << "a tap before timeAllowBlocker is ignored";
  Settle();
  TapAt(kCorner - kCentre);
  EXPECT_TRUE(panel.IsDisposed());
}

TEST_F(WarningPanelTest, AMoreImportantViewHidesThePanelOrClosesItPerDisableOnOverlapView) {
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "disable_on_overlap_view" : "hide only (the default)");
    WarningPanel& panel = WarningPanel::Show("ad ahead", false).SetEndlessProgress(false);
    panel.disable_on_overlap_view = close;
    Settle();
    // Stands in for a more important view opening over the ordered ones.
    OrderedViewsManager::SetVisibility(false);
    RunSeconds(0.3);  // a closing panel shrinks first
    EXPECT_FALSE(OnScreen(panel));
    EXPECT_EQ(panel.IsDisposed(), close);
    OrderedViewsManager::SetVisibility(true);
    harness.RunFrames(1);
    // Making the views visible again tells the two modes apart, because in both the panel was off
    // screen a moment ago.
    EXPECT_EQ(OnScreen(panel), !close) << "a hidden panel comes back, a closed one does not";
    if (!close) {
      // Two samples ten frames apart show that the fill is moving again and did not freeze when
      // the panel was hidden.
      const float fill = panel.process_indicator->FillAmount();
      harness.RunFrames(10);
      EXPECT_NE(panel.process_indicator->FillAmount(), fill) << "the indicator runs again";
      // Only the hidden panel is still open here; the other closed itself when it was overlapped.
      panel.HideMessage();
    }
    Settle();
    // Both modes must leave no node behind, or the next pass would start with a stale one.
    EXPECT_TRUE(OrderedViewsManager::Nodes().empty());
  }
}

TEST_F(WarningPanelTest, CloseDelayAndIndicatorRunInRealTimeWhileThePauseIsOn) {
  PauseManager::SetPause(true);
  // The pause is already on, so a delay counted in game time would never run out.
  WarningPanel& panel = WarningPanel::Show("soon gone", true).HideMessage(2);
  WarningPanel& progress = WarningPanel::Show("working", true).SetEndlessProgress();
  // The starting values are the wrong way round on purpose, so that the first frame replaces them
  // with real fills.
  float lowest = 1;
  float highest = 0;
  // 114 frames are 1.9 seconds, just short of the two-second delay, so the panel must still be
  // open after the loop. The 12 frames that follow bring the total to 126, or 2.1 seconds, and it
  // must be closed.
  for (int frame = 0; frame < 114; ++frame) {
    harness.RunFrames(1);
    lowest = std::min(lowest, progress.process_indicator->FillAmount());
    highest = std::max(highest, progress.process_indicator->FillAmount());
  }
  EXPECT_LT(lowest, 0.05f) << "the fill runs up and down in two real seconds";
  EXPECT_GT(highest, 0.95f);
  EXPECT_NE(progress.process_indicator->GetTransform().LocalEulerAngles().z, 0) << "it turns";
  EXPECT_FALSE(panel.IsDisposed());
  RunSeconds(0.2);
  EXPECT_TRUE(panel.IsDisposed()) << "closed after two real seconds, paused or not";

  // A fixed value ends the endless run: five frames later the fill is exactly what was set and the
  // rotation is back at zero.
  progress.SetProgress(0.3f);
  harness.RunFrames(5);
  EXPECT_FLOAT_EQ(progress.process_indicator->FillAmount(), 0.3f);
  EXPECT_EQ(progress.process_indicator->GetTransform().LocalEulerAngles().z, 0);
  progress.HideProgressIndicator();
  EXPECT_FALSE(Active(progress.process_indicator.Get()));
}

TEST_F(WarningPanelTest, TheToggleReportsItsStateAndThePicturePressesAccept) {
  std::vector<bool> heard;
  int accepted = 0;
  WarningPanel& panel = WarningPanel::Show(false)
                            .SetToggle(
                                "Remember", [&](bool on) { heard.push_back(on); }, false)
                            .SetImage("UI/star_on")
                            .OnAccept([&] { ++accepted; }, false);
  // Starts as the opposite of the expected answer, so a false afterwards proves that the call
  // wrote it.
  bool value = true;
  ASSERT_TRUE(panel.TryGetToggleValue(value));
  EXPECT_FALSE(value);
  EXPECT_EQ(panel.toggle_text->GetText(), "Remember");
  EXPECT_TRUE(heard.empty()) << "setting the start value calls nobody";
  Settle();
  // Unlike the start value, a later change is reported to the listener.
  panel.toggle->SetIsOn(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
  // The picture has no handler of its own in this test; the tap counts as accept, and the false
  // given to `OnAccept` keeps the panel open.
  TapAt(kPicture);
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(panel.IsDisposed()) << "accept without closing";
  panel.SetToggle("");
  EXPECT_FALSE(Active(panel.toggle.Get()));
}

TEST_F(WarningPanelTest, TheUpdatePanelOpensTheStoreOnAndroidAndClosesElsewhere) {
  for (const auto platform :
       {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::IPhonePlayer}) {
    const bool android = platform == Engine::RuntimePlatform::Android;
    SCOPED_TRACE(android ? "Android" : "iOS");
    harness.SetPlatform(platform);
    // The list of opened addresses keeps growing over both passes, so each compares with its own
    // starting size.
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    WarningPanel& panel = WarningPanel::ShowUpdateApplication();
    EXPECT_EQ(panel.tigle_text->GetText(), "Update is available!");
    Settle();
    TapAt(kAccept);
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), opened + (android ? 1 : 0));
    EXPECT_EQ(panel.IsDisposed(), !android);
    // Needed on Android, where accepting leaves the panel open; on iOS the tap has closed it
    // already.
    WarningPanel::Hide();
    Settle();
  }
}

// Without their templates both are invisible empty components: every call does nothing.
TEST_F(WarningPanelTest, WithoutTemplatesEveryCallDoesNothingAndThrowsNothing) {
  // Takes away the templates that the fixture's constructor registered.
  Engine::Resources::Reset();
  int called = 0;
  WarningPanel* panel = nullptr;
  EXPECT_NO_THROW({
    panel = &WarningPanel::Show("nobody sees this", false)
                 .SetTitle("t")
                 .OnAccept([&] { ++called; })
                 .OnCancel(nullptr)
                 .OnFadeClick([&] { ++called; }, true)
                 .SetToggle("label")
                 .SetImage("UI/star_on")
                 .SetEndlessProgress()
                 .HideMessage(0.5f);
    panel->SetProgress(0.5f);
    panel->HideProgressIndicator();
  });
  EXPECT_TRUE(panel->IsEmpty());
  bool value = true;
  EXPECT_FALSE(panel->TryGetToggleValue(value));
  EXPECT_TRUE(DialoguePanel::OpenPanelNames().empty());
  EXPECT_TRUE(
      Logged(Engine::LogType::Warning, "WarningPanel: Prefab not found to path WarningPanel"));
  // A panel without a template has nothing to shrink, so one frame after `Hide` is enough, against
  // the half second a built one takes.
  Engine::Ref<WarningPanel> empty = panel;
  WarningPanel::Hide();
  harness.RunFrames(1);
  EXPECT_FALSE(empty) << "closing removes the empty component";
  EXPECT_EQ(called, 0);

  EXPECT_NO_THROW({
    ServiceMessage& message =
        ServiceMessage::Show("nobody", 1).SetPosition(7).SetAlligment(2).SetMessage("x");
    EXPECT_TRUE(message.IsEmpty());
    ServiceMessage::Hide(0);
  });
  EXPECT_FALSE(ServiceMessage::IsShown());
}

TEST_F(WarningPanelTest, TheServiceMessageHidesAfterItsGameTimeAndTakesItsPlace) {
  ServiceMessage& message = ServiceMessage::Show("hello", 1);
  EXPECT_TRUE(ServiceMessage::IsShown());
  EXPECT_EQ(message.message->GetText(), "hello");
  EXPECT_EQ(message.GetTransform().SiblingIndex(),
            ServiceContainer::CanvasContainer().ChildCount() - 1)
      << "above the fade";
  PauseManager::SetPause(true);
  // Twice the message's one second, yet it stays, because its count-down uses game time, while a
  // panel's close delay uses real time.
  RunSeconds(2);
  EXPECT_TRUE(ServiceMessage::IsShown()) << "its count-down stands still while paused";
  PauseManager::SetPause(false);
  RunSeconds(1.1);
  EXPECT_FALSE(ServiceMessage::IsShown());

  // The hidden message is used again and not rebuilt; a time of 0 keeps it up until it is hidden
  // by a call.
  EXPECT_EQ(&ServiceMessage::Show("again", 0), &message) << "made once";
  RunSeconds(2);
  EXPECT_TRUE(ServiceMessage::IsShown()) << "no time-out";
  auto& rect = *Engine::RectTransform::Of(message.GetTransform());
  struct Case {
    int anchor;
    Vector2 place;
  };
  // Anchors number a three by three grid row by row from the top left. Anchor 7 is row 2, column
  // 1, so x is 1/2 and y is 1 - 2/2 = 0, the bottom centre; 5 is row 1, column 2, the middle of
  // the right edge.
  for (const Case& c : {Case{7, {0.5f, 0}}, Case{0, {0, 1}}, Case{5, {1, 0.5f}}}) {
    SCOPED_TRACE(c.anchor);
    message.SetPosition(c.anchor);
    EXPECT_EQ(rect.Pivot(), c.place);
    EXPECT_EQ(rect.AnchorMin(), c.place);
    EXPECT_EQ(rect.AnchorMax(), c.place);
  }
  // Text alignment counts the same way: 2 is the last column of the top row.
  message.SetAlligment(2);
  EXPECT_EQ(message.message->Alignment(), Engine::TextAnchor::UpperRight);
  // Here the argument is a delay, and the 0.6 seconds run next just exceed it.
  ServiceMessage::Hide(0.5f);
  RunSeconds(0.6);
  EXPECT_FALSE(ServiceMessage::IsShown());
}

}  // namespace
}  // namespace TOLM
