/*
 * Walks through the testers' hidden window as a user would: quick taps on a marked element, the
 * code question, then the window's buttons and toggles. The taps load a scene for the windows and
 * unload the one left, which is loaded again on Cancel or Close. Inside the window, presses act on
 * shared static state such as audio groups, the active advertisement manager and the banner
 * position, and the tests read that state back. Most steps need a few frames between a press and
 * its check, because scenes and lists change over frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/mediation/MediationManager.h"
#include "audio/AudioController.h"
#include "debug/AccessGate.h"
#include "debug/AccessWindow.h"
#include "debug/DebugReport.h"
#include "debug/TestHelper.h"
#include "engine/scene/SceneManager.h"
#include "foundation/ServiceContainer.h"
#include "tests/debug/HiddenWindowFixture.h"
#include "tests/support/FakeAdsManager.h"

namespace {

using TOLM::HiddenInformation;
using TOLM::ADS::Core::AdPosition;

class HiddenInformationTest : public HiddenWindowFixture {
 protected:
  // Tells whether a scene is still loaded, active or not; the active scene's name could not show
  // that the one left behind is gone.
  static bool Loaded(const std::string& scene) {
    return Engine::SceneManager::Current().GetSceneByName(scene).IsValid();
  }
  // Call this only while the code question is open, since the object is looked up by name and used
  // directly.
  static std::string Message() {
    auto* window = Named("AccessWindow")->GetComponent<TOLM::AccessWindow>();
    return window && window->message ? window->message->GetText() : "";
  }
  // The lower rows lie below the view until the tester scrolls down.
  void ScrollToEnd() {
    // Position 0 is the bottom of the list. The frames let the layout follow, so that taps aimed
    // by screen position hit the rows where they now are.
    TOLM::HiddenWindow::Current()->mainScrollRect->SetVerticalNormalizedPosition(0);
    harness.RunFrames(2);
  }
  // False for a missing toggle as well as for one that is off.
  static bool IsOn(const std::string& label) {
    Engine::SceneObject* toggle = Labelled(label);
    return toggle && toggle->GetComponent<Engine::Toggle>()->IsOn();
  }
};

// The sixth tap within eight seconds of the first opens the code question on its own empty
// scene; fewer taps, or a sixth that comes too late, start the count again.
TEST_F(HiddenInformationTest, SixQuickTapsOpenTheCodeQuestionFewerOrSlowerOnesDoNot) {
  struct Case {
    const char* name;
    int taps;
    int gap;
    bool opens;
  };
  // The gap is in frames: six taps 100 frames apart span 500 frames, about 8.3 seconds, just over
  // the limit, while six taps 6 frames apart take half a second. The case that opens comes last
  // because it leaves the scene with the mark.
  const Case cases[] = {{"six taps over more than eight seconds", 6, 100, false},
                        {"five quick taps", 5, 6, false},
                        {"six quick taps", 6, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness.RunFrames(9 * 60);  // the count of the case before has run out
    TapMark(c.taps, c.gap);
    harness.RunFrames(10);
    EXPECT_EQ(AccessShown(), c.opens);
  }
  EXPECT_EQ(harness.ActiveSceneName(), HiddenInformation::SCENE_NAME);
  EXPECT_FALSE(Loaded("MainMenu")) << "the scene left is unloaded while the windows are shown";
  EXPECT_FALSE(WindowShown()) << "not before the code";
}

TEST_F(HiddenInformationTest, TheCodeTypedAndTheEditEndedOpensTheWindow) {
  TapMark(6);
  ASSERT_TRUE(harness.RunUntil(AccessShown, 120));
  // Ending the edit submits the code by itself, so Enter is not pressed.
  TypeCode(kCode);
  harness.RunFrames(5);
  EXPECT_TRUE(WindowShown());
  EXPECT_FALSE(AccessShown()) << "the code question goes once answered";
  EXPECT_NE(Labelled("Close"), nullptr);
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Error), 0u);
}

TEST_F(HiddenInformationTest, InTheEditorTheCodeIsNotAsked) {
  // Set before the taps, as the platform decides whether the question is put at all.
  harness.SetPlatform(Engine::RuntimePlatform::LinuxEditor);
  TapMark(6);
  harness.RunFrames(5);
  EXPECT_FALSE(AccessShown());
  EXPECT_TRUE(WindowShown());
}

// Five wrong codes shut the door for a minute of real time, even to the right code.
TEST_F(HiddenInformationTest, WrongCodesDoNothingAndFiveOfThemLockTriesForAMinute) {
  TapMark(6);
  ASSERT_TRUE(harness.RunUntil(AccessShown, 120));
  // Four wrong codes, one short of the lock, each counted when its edit ends.
  for (int i = 1; i < TOLM::AccessGate::MAX_WRONG_CODES; ++i) TypeCode("1111");
  EXPECT_TRUE(AccessShown());
  EXPECT_EQ(Message(), "Wrong code");
  EXPECT_EQ(Named("InputField")->GetComponent<Engine::InputField>()->text_component->GetText(),
            "****")
      << "a code typed is not shown";
  // The fifth wrong code begins with the right four digits, so this also shows that a longer text
  // is not accepted for its beginning.
  TypeCode("73920");
  EXPECT_EQ(Message(), "Locked for a minute");
  // The right code is refused both when the edit ends and when Enter is pressed. It stays in the
  // field, so after the lock Enter alone is enough to open the window.
  TypeCode(kCode);
  Press("Enter");
  EXPECT_FALSE(WindowShown());
  EXPECT_EQ(Message(), "Locked: 60 sec");
  harness.AdvanceRealtime(TOLM::AccessGate::LOCK_SECONDS + 1);
  Press("Enter");
  harness.RunFrames(5);
  EXPECT_TRUE(WindowShown());
}

TEST_F(HiddenInformationTest, CancelAndCloseReturnToTheScenePlayerCameFrom) {
  TapMark(6);
  ASSERT_TRUE(harness.RunUntil(AccessShown, 120));
  Press("Cancel");
  ASSERT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MainMenu"); }));
  EXPECT_FALSE(Loaded(HiddenInformation::SCENE_NAME));

  // Leaving for another scene first shows that Close returns to the scene the window was opened
  // from, not to a fixed one.
  harness.Tap(Centre(*Named("Age5Button")));
  ASSERT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MapScene"); }));
  OpenWindow();
  Press("Close");
  ASSERT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MapScene"); }));
  EXPECT_FALSE(WindowShown());
  EXPECT_FALSE(Loaded(HiddenInformation::SCENE_NAME));
}

TEST_F(HiddenInformationTest, TheTestHelperSwitchAddsAndRemovesTheOverlayAndTheReportTellsIt) {
  OpenWindow();
  // Looks the component up anew at each call, so it gives null once the switch has removed the
  // overlay.
  auto overlay = [] {
    return TOLM::ServiceContainer::Container().GetComponent<TOLM::TestHelper>();
  };
  nlohmann::json report;
  TOLM::AddDebugReport(report);
  EXPECT_EQ(report["debug"],
            (nlohmann::json{
                {"hidden_window_open", true}, {"test_overlay_on", false}, {"captured_errors", 0}}));
  Press("Test Helper");
  ASSERT_NE(overlay(), nullptr);
  // Logged while the overlay is on, which raises its captured count from 0 to 1. The report is
  // then filled again, and the new values replace those under "debug".
  Engine::Log::Error("captured");
  TOLM::AddDebugReport(report);
  EXPECT_EQ(report["debug"]["test_overlay_on"], true);
  EXPECT_EQ(report["debug"]["captured_errors"], 1);
  Press("Test Helper");
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(HiddenInformationTest, EnableMusicMutesTheMusicGroupOnly) {
  using TOLM::Audio::AudioController;
  OpenWindow();
  // Despite its label, the first press mutes, because music starts unmuted; the second press
  // undoes it.
  Press("Enable Music");
  EXPECT_TRUE(AudioController::GetGroup(AudioController::Group::MUSIC).IsMuted());
  EXPECT_FALSE(AudioController::GetGroup(AudioController::Group::FX).IsMuted());
  Press("Enable Music");
  EXPECT_FALSE(AudioController::GetGroup(AudioController::Group::MUSIC).IsMuted());
}

// The window steps aside while an advertisement it asked for is on screen.
TEST_F(HiddenInformationTest, TheWindowHidesWhileItsAdvertisementIsShown) {
  using TOLM::ADS::Core::AdsInterop;
  using TOLM::ADS::Core::AdType;
  OpenWindow();
  // The test keeps its own pointer to the fake, so it can change readiness after the fake has
  // become the active manager.
  auto fake = std::make_shared<Testing::FakeAdsManager>();
  for (AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded})
    fake->SetEnabled(type, true);
  AdsInterop::manager = fake;

  Press("Interstitial");
  // Labelled() finding no "Close" serves as the sign that the window is hidden.
  EXPECT_EQ(Labelled("Close"), nullptr) << "hidden under the interstitial";
  AdsInterop::InterstitialClosed();
  // The window comes back by the next frame, so one is run between the closing call and the check.
  harness.RunFrames(1);
  EXPECT_NE(Labelled("Close"), nullptr);

  Press("Rewarded");
  EXPECT_EQ(Labelled("Close"), nullptr);
  // What a manager does when the video ends with its reward.
  TOLM::AdsManager::RewardedComplete();
  TOLM::AdsManager::RewardedClosed();
  AdsInterop::RewardedClosed();
  harness.RunFrames(1);
  EXPECT_NE(Labelled("Close"), nullptr);
  EXPECT_EQ(TOLM::HiddenWindow::Current()->lastRewardedInfo->GetText(), "Last Rewarded: Success");

  // A manager that is not ready shows nothing, and so no closing call would come to bring back a
  // window that had been hidden.
  fake->ready = false;
  Press("Interstitial");
  EXPECT_NE(Labelled("Close"), nullptr) << "nothing was shown, so nothing hides it";
}

// The side toggle mirrors the banner to its own side; the column buttons keep the side.
TEST_F(HiddenInformationTest, TheBannerMovesByItsSideAndColumnButtons) {
  using TOLM::AdsManager;
  OpenWindow();
  AdsManager::RefreshSmallBanner(AdPosition::Top_Right, AdsManager::GetAdSize());
  struct Case {
    const char* press;
    AdPosition position;
  };
  // Each press starts from the position the one before left, so the order matters. The first keeps
  // Top_Right because the toggle applies the side of its own state instead of reversing the
  // banner's; the next press moves it to the bottom. "Ad Left" then changes only the column,
  // giving Bottom_Left.
  const Case cases[] = {
      {"Ad Bot|Top", AdPosition::Top_Right},   {"Ad Bot|Top", AdPosition::Bottom_Right},
      {"Ad Left", AdPosition::Bottom_Left},    {"Ad Bot|Top", AdPosition::Top_Left},
      {"Ad Center", AdPosition::Top_Centered}, {"Ad Right", AdPosition::Top_Right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    Press(c.press);
    EXPECT_EQ(AdsManager::GetAdPos(), c.position);
  }
}

// One network list at a time: listing another type replaces it and turns its toggle off; a tap
// on a network switches its ignore mode.
TEST_F(HiddenInformationTest, WaterfallTogglesListOneTypeAtATime) {
  using TOLM::ADS::Core::MediationManager;
  OpenWindow();
  ScrollToEnd();
  // An active manager without waterfalls (the Android bridge, or none yet).
  TOLM::ADS::Core::AdsInterop::manager = nullptr;
  Press("Waterfall Banner");
  // With no list to show, the toggle falls back to off instead of staying on over an empty area.
  EXPECT_FALSE(IsOn("Waterfall Banner")) << "no list while the active manager has none";
  EXPECT_EQ(TOLM::HiddenWindow::Current()->adsHeaderType->GetText(), "Empty Mediation");

  // The system's own mediation over the shipped desktop settings.
  TOLM::ADS::Core::AdsInterop::manager = std::make_shared<MediationManager>();
  // The providers are built from the settings here, after the manager is in place and before the
  // toggle asks it for a list.
  MediationManager::CreateOrUpdateProviders(TOLM::ADS::AdsSettings::settings());
  Press("Waterfall Banner");
  ASSERT_NE(Named("AdsSmall"), nullptr);
  EXPECT_TRUE(IsOn("Waterfall Banner"));
  Engine::Text* line = Named("AdsSmall")->GetComponentInChildren<Engine::Text>();
  ASSERT_NE(line, nullptr);
  EXPECT_NE(line->GetText().find("1. "), std::string::npos) << line->GetText();
  EXPECT_EQ(line->GetText().find("Ignored"), std::string::npos);
  // The tap below is aimed at a position on screen, so the new list's line has to be in view
  // first.
  ScrollToEnd();
  harness.Tap(Centre(line->Owner()));
  harness.RunFrames(2);
  // Fetched again after the tap, since the list may have been rebuilt and the earlier pointer may
  // no longer be the line shown.
  line = Named("AdsSmall")->GetComponentInChildren<Engine::Text>();
  EXPECT_NE(line->GetText().find("Ignored"), std::string::npos) << line->GetText();
  // One press does four things: it removes the banner list, turns its toggle off, builds the
  // interstitial list and changes the header.
  Press("Waterfall Inter");
  EXPECT_EQ(Named("AdsSmall"), nullptr);
  ASSERT_NE(Named("AdsInterstitial"), nullptr);
  EXPECT_FALSE(IsOn("Waterfall Banner"));
  EXPECT_TRUE(IsOn("Waterfall Inter"));
  EXPECT_EQ(TOLM::HiddenWindow::Current()->adsHeaderType->GetText(), "Interstitial Ad");
  // Pressing the toggle of the open list closes it, which leaves no list and the header for None.
  Press("Waterfall Inter");
  EXPECT_EQ(Named("AdsInterstitial"), nullptr);
  EXPECT_EQ(TOLM::HiddenWindow::Current()->adsHeaderType->GetText(), "Empty Mediation");
}

}  // namespace
