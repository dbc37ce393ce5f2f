/*
 * Tests the wait that holds back loading until the network is acceptable, and the overlay that
 * appears offline. A test sets the reachability, starts a wait on the routine runner and steps
 * single frames, because the wait compares the network from step to step before it shows, replaces
 * or removes its dialog. The Wi-Fi-only setting and the installed lookups are static state shared
 * between waits. The overlay tests reuse the same fixture and build their own canvas.
 */
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/RoutineHandler.h"
#include "foundation/TextLookup.h"
#include "scenes/NetworkReachabilityHandler.h"
#include "scenes/NoInternetPlug.h"
#include "tests/scenes/SceneLoaderFixture.h"
#include "ui/PauseManager.h"
#include "ui/UiTemplates.h"
#include "ui/WarningPanel.h"

namespace TOLM::SceneManagement {
namespace {

using Engine::NetworkReachability;
using Localization::Language;

// The game's language for the lookups below localization, and a table that knows one key.
struct GameLanguage {
  // Static because the installed lambdas capture nothing. Only one instance should be alive at a
  // time, since destroying any of them clears the lookups for all.
  static inline Language language = Language::English;
  explicit GameLanguage(Language chosen) {
    language = chosen;
    TextLookup::Install({.language = [] { return language; },
                         .text =
                             [](std::string_view key, std::string_view fallback) {
                               // German has this one text; every other key returns the caller's
                               // fallback, whatever the language.
                               return language == Language::German && key == "network.connect"
                                          ? std::string("Bitte verbinde dich mit dem Internet.")
                                          : std::string(fallback);
                             }});
  }
  ~GameLanguage() { TextLookup::Install({}); }
};

class NetworkWaitingTest : public SceneLoaderFixture {
 protected:
  NetworkWaitingTest() {
    RegisterUiTemplates();
    StartInFirstScene();
    // Taps reach the panels through this event system; it is marked persistent so that a change of
    // scene does not take it away.
    Engine::SceneObject& events = Engine::SceneObject::Create("EventSystem");
    events.AddComponent<Engine::EventSystem>();
    events.MarkPersistent();
  }

  // Starts a wait on the persistent runner; its first step runs at once.
  std::shared_ptr<WaitAllowInternet> StartWait(std::shared_ptr<WaitAllowInternet> wait) {
    // Only the latest handle is kept, so Waiting() and Stop() refer to the wait started last.
    handle = RoutineHandler::Start(wait);
    return wait;
  }
  bool Waiting() { return Engine::RoutineScheduler::Current().IsRunning(handle); }
  static bool Active(const Engine::Component* element) {
    // A missing element counts as inactive, and an inactive parent hides its children too.
    return element && element->Owner().ActiveInHierarchy();
  }
  // Taps the middle of a panel's element once the box has grown.
  void TapOn(Engine::Component& element) {
    harness.RunFrames(36);
    Engine::Vector2 corners[4];
    Engine::RectTransform::Of(element.GetTransform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    harness.Tap((corners[0] + corners[2]) * 0.5f);
  }

  RoutineHandler::Handle handle{};
};

TEST_F(NetworkWaitingTest, AnAcceptableNetworkEndsTheWaitAtItsFirstStepWithoutADialog) {
  struct Case {
    const char* name;
    NetworkReachability reach;
    bool wifi_only;
  };
  for (const Case& c : {Case{"Wi-Fi", NetworkReachability::LocalNetwork, true},
                        Case{"mobile data allowed", NetworkReachability::MobileData, false}}) {
    SCOPED_TRACE(c.name);
    harness.SetReachability(c.reach);
    NetworkReachabilityHandler::isUseWiFiOnly = c.wifi_only;
    // No frame is run before the checks: an acceptable network ends the wait within the step that
    // Start itself performs.
    const auto wait = StartWait(NetworkReachabilityHandler::WaitAllowLoading());
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(wait->Allowed());
    EXPECT_FALSE(WarningPanel::IsShown());
  }
}

TEST_F(NetworkWaitingTest, OfflineTheWaitingDialogComesOnTheSecondStepAndGoesWithTheNetwork) {
  // Must be set before the wait starts, because the first step already notes the state; the second
  // finds it unchanged and opens the dialog.
  harness.SetReachability(NetworkReachability::NotReachable);
  const auto wait = StartWait(NetworkReachabilityHandler::WaitAllowLoading());
  EXPECT_FALSE(WarningPanel::IsShown()) << "the first step only notes the state";
  harness.RunFrames(1);
  ASSERT_TRUE(WarningPanel::IsShown());
  WarningPanel& panel = *WarningPanel::Current();
  EXPECT_TRUE(wait->DialogVisible());
  EXPECT_EQ(panel.warning_text->GetText(), "Waiting for network connection");
  EXPECT_TRUE(Active(panel.process_indicator.Get())) << "the endless indicator";
  EXPECT_FALSE(Active(panel.accept_button.Get()));
  EXPECT_FALSE(Active(panel.cancel_button.Get()));
  EXPECT_FALSE(Active(panel.toggle.Get()));

  // Two seconds of an unchanged state; the same panel address afterwards shows that the dialog was
  // not closed and reopened.
  harness.RunFrames(120);
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(WarningPanel::Current(), &panel) << "one dialog for the whole wait";

  harness.SetReachability(NetworkReachability::LocalNetwork);
  harness.RunFrames(1);
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(wait->Allowed());
  EXPECT_TRUE(panel.IsDisposed());
  EXPECT_FALSE(wait->DialogVisible());
}

TEST_F(NetworkWaitingTest, TheMobileDataAnswerDecidesWhetherTheWaitEnds) {
  struct Case {
    const char* name;
    bool untick;  // the player turns the Wi-Fi-only toggle off first
    bool accept;  // accept, else cancel
    bool ends;
  };
  // Cancelling, or accepting with the toggle off, allows mobile data and ends the wait. Accepting
  // with the toggle on keeps the Wi-Fi-only rule, so on mobile data the wait goes on without a
  // dialog.
  for (const Case& c :
       {Case{"cancel", false, false, true}, Case{"accept with the toggle off", true, true, true},
        Case{"accept with the toggle on", false, true, false}}) {
    SCOPED_TRACE(c.name);
    // Set again in each pass, since the first two answers turn it off.
    NetworkReachabilityHandler::isUseWiFiOnly = true;
    harness.SetReachability(NetworkReachability::MobileData);
    const auto wait = StartWait(NetworkReachabilityHandler::WaitAllowLoading());
    harness.RunFrames(1);
    ASSERT_TRUE(WarningPanel::IsShown());
    WarningPanel& panel = *WarningPanel::Current();
    EXPECT_EQ(panel.warning_text->GetText(), "Recommended to use WiFi only");
    EXPECT_EQ(panel.toggle_text->GetText(), "Using WiFi only");
    bool toggle = false;
    ASSERT_TRUE(panel.TryGetToggleValue(toggle));
    EXPECT_TRUE(toggle) << "on at first";
    if (c.untick) TapOn(*panel.toggle);
    TapOn(c.accept ? *panel.accept_button : *panel.cancel_button);
    EXPECT_TRUE(panel.IsDisposed());
    // The tap stores the answer at once, but the wait reads it only at its next step, hence the
    // extra frame before Waiting() is checked.
    EXPECT_EQ(NetworkReachabilityHandler::isUseWiFiOnly, !c.ends);
    harness.RunFrames(1);
    EXPECT_EQ(Waiting(), !c.ends);
    EXPECT_EQ(wait->Allowed(), c.ends);
    EXPECT_FALSE(WarningPanel::IsShown()) << "an answered dialog is not asked again";
    if (!c.ends) {
      // Ends the third case's wait and shows that a dialog already answered does not stop it from
      // watching the network.
      harness.SetReachability(NetworkReachability::LocalNetwork);
      harness.RunFrames(1);
      EXPECT_FALSE(Waiting()) << "Wi-Fi still ends it";
    }
  }
}

TEST_F(NetworkWaitingTest, AChangedStateReplacesTheDialogAfterAStableFrame) {
  harness.SetReachability(NetworkReachability::NotReachable);
  const auto wait = StartWait(NetworkReachabilityHandler::WaitAllowLoading());
  harness.RunFrames(1);
  Engine::Ref<WarningPanel> offline = WarningPanel::Current();
  ASSERT_TRUE(offline);

  harness.SetReachability(NetworkReachability::MobileData);
  // The frame that sees the change only closes the old dialog; the next finds the state unchanged
  // and opens the new one.
  harness.RunFrames(1);
  EXPECT_TRUE(offline->IsDisposed());
  EXPECT_FALSE(WarningPanel::IsShown()) << "no dialog in the frame the state changed";
  harness.RunFrames(1);
  ASSERT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(WarningPanel::Current()->warning_text->GetText(), "Recommended to use WiFi only");

  // The network flickers every frame: no dialog stays for it.
  for (int i = 0; i < 6; ++i) {
    // The first round sets NotReachable right after MobileData, so even that frame is a change and
    // no state lasts for two steps.
    harness.SetReachability(i % 2 ? NetworkReachability::MobileData
                                  : NetworkReachability::NotReachable);
    harness.RunFrames(1);
    EXPECT_FALSE(WarningPanel::IsShown()) << "frame " << i;
  }
  EXPECT_TRUE(Waiting());
}

TEST_F(NetworkWaitingTest, TheCallersConditionsKeepTheDialogAwayOrEndTheWait) {
  harness.SetReachability(NetworkReachability::NotReachable);
  bool display = false;
  bool still_wait = true;
  // The first condition says whether to go on waiting, the second whether a dialog may show. Both
  // capture by reference, so the test can flip them while the wait runs.
  const auto wait = StartWait(NetworkReachabilityHandler::WaitAllowLoading(
      [&] { return still_wait; }, [&] { return display; }));
  // Offline and steady for 30 frames, so only the display condition can be keeping the dialog
  // away.
  harness.RunFrames(30);
  EXPECT_FALSE(WarningPanel::IsShown());
  display = true;
  harness.RunFrames(1);
  ASSERT_TRUE(WarningPanel::IsShown());
  Engine::Ref<WarningPanel> panel = WarningPanel::Current();
  display = false;
  harness.RunFrames(1);
  EXPECT_TRUE(panel->IsDisposed()) << "asked again each frame";
  display = true;
  harness.RunFrames(1);
  ASSERT_TRUE(WarningPanel::IsShown());
  panel = WarningPanel::Current();

  still_wait = false;
  harness.RunFrames(1);
  EXPECT_FALSE(Waiting());
  // Ending through the caller's condition is not the same as being allowed to load, so code after
  // the wait can tell the two apart.
  EXPECT_FALSE(wait->Allowed());
  EXPECT_TRUE(panel->IsDisposed());
}

TEST_F(NetworkWaitingTest, TheWaitGivesUpAfterItsTimeOutAndTheFlowGoesOn) {
  harness.SetReachability(NetworkReachability::NotReachable);
  // Built directly to pass a limit of 5 seconds; null stands for each of the caller's conditions.
  const auto wait = StartWait(std::make_shared<WaitAllowInternet>(nullptr, nullptr, 5.0f));
  harness.RunFrames(2);
  Engine::Ref<WarningPanel> panel = WarningPanel::Current();
  ASSERT_TRUE(panel);
  PauseManager::SetPause(true);  // real seconds count, paused or not
  // 4.5 s and the few frames run so far stay under the limit of 5; the further 0.5 s below reaches
  // it.
  harness.AdvanceRealtime(4.5);
  harness.RunFrames(1);
  EXPECT_TRUE(Waiting());
  harness.AdvanceRealtime(0.5);
  harness.RunFrames(1);
  EXPECT_FALSE(Waiting());
  EXPECT_FALSE(wait->Allowed());
  EXPECT_TRUE(panel->IsDisposed());
  EXPECT_TRUE(Logged(Engine::LogType::Warning,
                     "WaitAllowInternet: no network to use after 5 s; going on without it"));
  PauseManager::SetPause(false);

  // Re-armed, it counts from its next first step.
  wait->Reset();
  // The same object runs again. Had it kept its old start time, it would be over its limit at once
  // instead of waiting and showing a new dialog.
  StartWait(wait);
  harness.RunFrames(2);
  EXPECT_TRUE(Waiting());
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(NetworkWaitingTest, AWaitStoppedFromOutsideTakesItsDialogWithIt) {
  harness.SetReachability(NetworkReachability::NotReachable);
  auto wait = StartWait(NetworkReachabilityHandler::WaitAllowLoading());
  harness.RunFrames(2);
  Engine::Ref<WarningPanel> panel = WarningPanel::Current();
  ASSERT_TRUE(panel);
  RoutineHandler::Stop(handle);
  // With the runner stopped and this pointer gone, the test no longer holds the wait, and the
  // panel must not outlive it.
  wait.reset();
  harness.RunFrames(1);
  EXPECT_TRUE(panel->IsDisposed());
}

TEST_F(NetworkWaitingTest, TheDialogSpeaksTheGamesLanguage) {
  struct Case {
    Language language;
    const char* waiting;
    const char* dialog;
    const char* mobile;
    const char* toggle;
  };
  harness.SetLanguage("English");  // the game's language decides, not the device's
  for (const Case& c : {
           // For Russian the installed table only returns fallbacks, so these texts are chosen by
           // the callers themselves. For German only the dialog text is in the table, which is why
           // the waiting text, asked for separately, stays English.
           Case{Language::Russian, "Ожидание сетевого подключения", "Ожидание сетевого подключения",
                "Рекомендуется использовать только сеть WiFi", "Использовать WiFi сеть"},
           Case{Language::German, "Waiting for network connection",
                "Bitte verbinde dich mit dem Internet.", "Recommended to use WiFi only",
                "Using WiFi only"},
       }) {
    SCOPED_TRACE(static_cast<int>(c.language));
    // Lives for one pass, so its destructor clears the lookups before the next language is
    // installed.
    GameLanguage game(c.language);
    EXPECT_EQ(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), c.waiting);
    for (const NetworkReachability reach :
         {NetworkReachability::NotReachable, NetworkReachability::MobileData}) {
      harness.SetReachability(reach);
      const auto wait = StartWait(NetworkReachabilityHandler::WaitAllowLoading());
      harness.RunFrames(1);
      ASSERT_TRUE(WarningPanel::IsShown());
      const WarningPanel& panel = *WarningPanel::Current();
      const bool offline = reach == NetworkReachability::NotReachable;
      EXPECT_EQ(panel.warning_text->GetText(), offline ? c.dialog : c.mobile);
      if (!offline) {
        EXPECT_EQ(panel.toggle_text->GetText(), c.toggle);
      }
      // Stopped so that this wait and its dialog do not run on beside those of the next round.
      RoutineHandler::Stop(handle);
    }
  }
}

// --- the offline overlay -----------------------------------------------------------------

class NoInternetPlugTest : public NetworkWaitingTest {
 protected:
  // An overlay element covering the screen, its plug a child.
  NoInternetPlug& MakePlug(bool for_bundles_only) {
    Engine::SceneObject& root = Engine::SceneObject::CreateWith<Engine::RectTransform>("Canvas");
    root.AddComponent<Engine::Canvas>().FitToScreen();
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::GraphicRaycaster>();
    Engine::SceneObject& element =
        Engine::SceneObject::CreateWith<Engine::RectTransform>("Offline", &root.GetTransform());
    auto& rect = static_cast<Engine::RectTransform&>(element.GetTransform());
    // Anchors at opposite corners with no extra size make the element fill its parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    // Gives the raycaster a graphic to hit, without which presses would pass the overlay by.
    element.AddComponent<Engine::Image>();
    // Inactive while the component is added and its fields are filled, so the plug starts at
    // SetActive(true) with its target and mode in place.
    element.SetActive(false);
    auto& plug = element.AddComponent<NoInternetPlug>();
    plug.forAssetBundlesOnly = for_bundles_only;
    plug.plug = &Engine::SceneObject::CreateWith<Engine::RectTransform>("Plug", &rect);
    element.SetActive(true);
    return plug;
  }
};

TEST_F(NoInternetPlugTest, ThePlugFollowsTheNetworkWithinASecond) {
  harness.SetReachability(NetworkReachability::LocalNetwork);
  NoInternetPlug& plug = MakePlug(false);
  harness.RunFrames(1);
  EXPECT_FALSE(plug.plug->ActiveSelf());
  harness.SetReachability(NetworkReachability::NotReachable);
  // 61 frames is just over a second at 60 a second, so the check has to come round at least once
  // in that time.
  EXPECT_TRUE(harness.RunUntil([&] { return plug.plug->ActiveSelf(); }, 61));
  harness.SetReachability(NetworkReachability::MobileData);
  EXPECT_TRUE(harness.RunUntil([&] { return !plug.plug->ActiveSelf(); }, 61))
      << "any network will do";

  // Disabling the element must drop the running check as well; otherwise the plug would still
  // appear during the 120 offline frames below.
  plug.Owner().SetActive(false);
  EXPECT_FALSE(plug.action);
  harness.SetReachability(NetworkReachability::NotReachable);
  harness.RunFrames(120);
  EXPECT_FALSE(plug.plug->ActiveSelf()) << "no check while disabled";
}

TEST_F(NoInternetPlugTest, WithoutBundlesAPlugForBundlesDoesNothing) {
  harness.SetReachability(NetworkReachability::NotReachable);
  NoInternetPlug& plug = MakePlug(true);
  // Switched off by hand, so if it became active later, only the plug's own check could have done
  // it.
  plug.plug->SetActive(false);
  harness.RunFrames(120);
  EXPECT_FALSE(plug.action);
  EXPECT_FALSE(plug.plug->ActiveSelf());

  // With bundle storage enabled, a newly built plug of the same kind does react to being offline,
  // so the setting was what kept the first one idle.
  UseSettings(nlohmann::json{{"asset_bundle_storage_enabled", true}});
  NoInternetPlug& bundles = MakePlug(true);
  harness.RunFrames(1);
  EXPECT_TRUE(bundles.plug->ActiveSelf());
}

TEST_F(NoInternetPlugTest, APressOfflineIsTakenByTheOverlay) {
  harness.SetReachability(NetworkReachability::NotReachable);
  NoInternetPlug& plug = MakePlug(false);
  harness.RunFrames(1);
  Engine::EventSystem& events = *Engine::EventSystem::Current();
  // The element covers the screen, so any point on it will do; while offline the overlay itself
  // becomes the selected object.
  harness.Tap({640, 360});
  EXPECT_EQ(events.SelectedObject(), &plug.Owner());

  harness.SetReachability(NetworkReachability::LocalNetwork);
  // The same press with a network must not stay with the overlay: the earlier selection is
  // cleared.
  harness.Tap({640, 360});
  EXPECT_EQ(events.SelectedObject(), nullptr);
}

}  // namespace
}  // namespace TOLM::SceneManagement
