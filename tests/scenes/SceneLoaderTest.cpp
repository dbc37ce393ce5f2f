/*
 * Runs the scene loader frame by frame and checks a switch from request to reveal: the screen
 * darkens, the target loads, the loader turns idle and the screen clears. The tests follow this
 * through the fade alpha, the log, the scene history and the progress reports. The loader is
 * already idle when the reveal starts, so waiting for idle and waiting for a clear screen are
 * separate steps. Handlers given to the loader's events capture locals of the test, so they are
 * unsubscribed before the test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsInterop.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "foundation/FoundationStartup.h"
#include "foundation/NextFrameCall.h"
#include "foundation/ServiceFade.h"
#include "scenes/SceneLoader.h"
#include "scenes/TransitionHandler.h"
#include "tests/scenes/SceneLoaderFixture.h"

namespace TOLM::SceneManagement {
namespace {

using Engine::LogType;

// Has to match the loader's log text, so a change of wording there needs the same change here.
constexpr const char* kBusy =
    "SceneLoader ► There is still a transition to the scene, so the next transition is impossible!";

using SceneLoaderTest = SceneLoaderFixture;

TEST_F(SceneLoaderTest, StartUpGoesFromTheStartSceneToTheFirstScene) {
  Start();
  // In the start scene both "none" and the scene's own name count as active, and the name matches
  // regardless of case. Once MainMenu is up, "none" no longer does.
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("none"));
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("initscene"));
  EXPECT_FALSE(SceneLoaderBase::IsSceneActive("MainMenu"));
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1);  // cleared to black at once
  harness.RunFrames(1);
  ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "InitScene");
  EXPECT_FALSE(SceneLoaderBase::IsSceneActive("none"));
  RunUntilScreenClear();
}

TEST_F(SceneLoaderTest, OnlyOneSwitchAtATime) {
  StartInFirstScene();
  const auto first = SceneLoader::SwitchToScene(Scenes::MapScene);
  ASSERT_TRUE(first);
  const auto second = SceneLoader::SwitchToScene(Scenes::BoxingScene);
  // A refused request returns the handler of the running switch, not null. Settings chained onto
  // such a call would therefore land on the first switch.
  EXPECT_EQ(second, first);
  EXPECT_TRUE(Logged(LogType::Error, kBusy));
  RunUntilIdle();
  // BoxingScene is missing from the history, so the second request was dropped and not queued.
  EXPECT_EQ(History(), (std::vector<std::string>{"InitScene", "MainMenu", "MapScene"}));
}

TEST_F(SceneLoaderTest, SwitchesToNoSceneStartNothing) {
  StartInFirstScene();
  for (const char* target : {"None", ""}) {
    SCOPED_TRACE(target);
    // Cleared on each pass, so the error from "None" cannot stand in for the one expected from the
    // empty name.
    harness.Log().Clear();
    EXPECT_EQ(SceneLoaderBase::SwitchToScene(target), nullptr);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_TRUE(Logged(LogType::Error, "SceneLoader ► Switch to Null scene is impossible!"));
  }
  // Gives a fade or load started by mistake time to show up in the checks below.
  harness.RunFrames(60);
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
}

TEST_F(SceneLoaderTest, SceneOutsideTheBuildEndsInTheFirstScene) {
  StartInFirstScene();
  // Leaves MainMenu first; otherwise ending there could also mean that the bad request did
  // nothing.
  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  SceneLoaderBase::SwitchToScene("Nowhere");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  RunUntilScreenClear();
}

TEST_F(SceneLoaderTest, MissingFirstSceneEndsTheSwitchInsteadOfWaitingForever) {
  UseSettings({{"first_scene_name", "Lost"}});
  StartInFirstScene();  // the start-up switch itself finds nothing to load
  EXPECT_TRUE(Logged(LogType::Error,
                     "SceneLoader ► Neither the target nor the first scene Lost can be loaded."));
  EXPECT_EQ(harness.ActiveSceneName(), "InitScene");
  // The failed start-up switch must have released the loader, or this request would be refused.
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("MapScene"));
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
}

TEST_F(SceneLoaderTest, LoaderIsIdleAsSoonAsTheRevealStarts) {
  StartInFirstScene();
  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  EXPECT_GT(ServiceFade::CurrentAlpha(), 0.9f);                  // the reveal has only begun
  ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::BoxingScene));  // accepted during the reveal
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
}

TEST_F(SceneLoaderTest, FadesTakeTheConfiguredRealTimeEvenWhilePaused) {
  UseSettings({{"transition_duration", 1.0}});
  StartInFirstScene();
  // A time scale of 0 stops scaled time, so the fades can only advance on unscaled time.
  Engine::Time::SetTimeScale(0);
  SceneLoader::SwitchToScene(Scenes::MapScene);
  harness.RunFrames(30);  // half of the darkening
  // Thirty frames make half the fade, so a frame moves alpha by about 1/60, and the tolerance of
  // 0.05 allows roughly three frames either way.
  EXPECT_NEAR(ServiceFade::CurrentAlpha(), 0.5f, 0.05f);
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  // Idle came with the start of the reveal, so these frames take it halfway back from black.
  harness.RunFrames(30);
  EXPECT_NEAR(ServiceFade::CurrentAlpha(), 0.5f, 0.05f);
  RunUntilScreenClear();
  // The scale is set through a static call, so it is put back for whatever runs next.
  Engine::Time::SetTimeScale(1);
}

TEST_F(SceneLoaderTest, FadeOutDurationSetInTheSameFrameRevealsAtOnce) {
  StartInFirstScene();
  // The request does not fix the fade times yet, so a value chained onto it in the same frame
  // still counts.
  SceneLoader::SwitchToScene(Scenes::MapScene)->FadeOutDuration(0);
  RunUntilIdle();
  // With a duration of 0 the screen is already clear when the loader turns idle, whereas a normal
  // reveal is still above 0.9 at that point.
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
}

TEST_F(SceneLoaderTest, FadeInDurationSetInTheSameFrameDarkensAtOnce) {
  StartInFirstScene();
  SceneLoader::SwitchToScene(Scenes::MapScene)->FadeInDuration(0);
  harness.RunFrames(2);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 1);
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
}

struct NoFadeCase {
  // Written as a number into the transition_method setting.
  int setting;
  TransitionMethod method;
};

class NoFadeTest : public SceneLoaderFixture, public ::testing::WithParamInterface<NoFadeCase> {};

TEST_P(NoFadeTest, DarkensAndClearsAtOnceButStillTakesAFrameForStartAndLoad) {
  UseSettings({{"transition_method", GetParam().setting}});
  StartInFirstScene();
  SceneLoader::SwitchToScene(Scenes::MapScene, GetParam().method);
  long frames = 0;
  // Steps one frame at a time so that each alpha can be inspected; the limit of 100 ends the loop
  // if the loader never turns idle.
  while (SceneLoaderBase::IsLoadingLevel() && frames < 100) {
    harness.RunFrames(1);
    ++frames;
    const float alpha = ServiceFade::CurrentAlpha();
    // Any value between 0 and 1 would mean that a fade is running.
    EXPECT_TRUE(alpha == 0 || alpha == 1) << alpha << " after " << frames << " frames";
  }
  // Skipping the fades does not make the switch immediate: start and load still take a frame each.
  EXPECT_GE(frames, 2);
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
}

// The first case turns the fades off in the call itself. The second passes Default, which leaves
// the choice to the settings, where 2 must have the same effect.
INSTANTIATE_TEST_SUITE_P(Methods, NoFadeTest,
                         ::testing::Values(NoFadeCase{1, TransitionMethod::None},
                                           NoFadeCase{2, TransitionMethod::Default}));

TEST_F(SceneLoaderTest, TweenMethodKeepsTheFades) {
  StartInFirstScene();
  SceneLoader::SwitchToScene(Scenes::MapScene, TransitionMethod::Tween);
  // Ten frames are enough to start the darkening and too few to finish it, so alpha has to lie
  // strictly in between.
  harness.RunFrames(10);
  EXPECT_GT(ServiceFade::CurrentAlpha(), 0);
  EXPECT_LT(ServiceFade::CurrentAlpha(), 1);
}

// Moments at which a switch is abandoned: before any frame has run, partly dark, and fully dark
// with the load due. SameFrame needs no branch in the helper below, as no frame runs for it.
enum class StopPoint { SameFrame, Darkening, Loading };

class StopTest : public SceneLoaderFixture, public ::testing::WithParamInterface<StopPoint> {
 protected:
  // Starts a switch from the first scene and runs it to the point under test.
  void SwitchUntilStopPoint() {
    StartInFirstScene();
    SceneLoader::SwitchToScene(Scenes::MapScene);
    if (GetParam() == StopPoint::Darkening) harness.RunFrames(10);
    if (GetParam() == StopPoint::Loading) {
      // Full darkness marks the end of the first fade. The helper returns void because a failing
      // ASSERT leaves its function with a plain return.
      ASSERT_TRUE(harness.RunUntil([] { return ServiceFade::CurrentAlpha() == 1; }));
    }
  }
};

TEST_P(StopTest, RevealsAtOnceAndAcceptsANewSwitchInTheSameFrame) {
  SwitchUntilStopPoint();
  // No frame runs between this call and the checks, so Stop itself has to free the loader and
  // clear the screen.
  TransitionHandler::Stop();
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
  const auto next = SceneLoader::SwitchToScene(Scenes::BoxingScene);
  ASSERT_TRUE(next);
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
  RunUntilScreenClear();
}

TEST_P(StopTest, LeavesNothingOfTheSwitchBehind) {
  SwitchUntilStopPoint();
  TransitionHandler::Stop();
  // Time for leftover fades or delayed steps of the stopped switch to show themselves.
  harness.RunFrames(90);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // Before the load began, nothing of the abandoned switch goes on.
  if (GetParam() != StopPoint::Loading) {
    // For a stop while loading the active scene is left unchecked; only the clear screen and the
    // idle loader are required there.
    EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  }
}

INSTANTIATE_TEST_SUITE_P(Points, StopTest,
                         ::testing::Values(StopPoint::SameFrame, StopPoint::Darkening,
                                           StopPoint::Loading));

TEST_F(SceneLoaderTest, ScreenObscuredIsRaisedOnceDarkUnlessTheHandlerSaysNo) {
  StartInFirstScene();
  int raised = 0;
  // Kept in a variable because the same handler is passed again with false to unsubscribe it.
  SafeEvent<>::Handler count = [&] { ++raised; };
  SceneLoaderBase::OnScreenObscured(count);
  SceneLoader::SwitchToScene(Scenes::MapScene);
  harness.RunFrames(20);
  EXPECT_EQ(raised, 0);  // still darkening
  RunUntilIdle();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Logged(LogType::Info, "SceneLoader ► Call Screen Obscured event"));
  // The refusal belongs to this one handler; the count stays at 1 although the subscription is
  // still in place.
  SceneLoader::SwitchToScene(Scenes::BoxingScene)->AllowScreenObscuredEvent(false);
  RunUntilIdle();
  EXPECT_EQ(raised, 1);
  SceneLoaderBase::OnScreenObscured(count, false);
}

TEST_F(SceneLoaderTest, ProgressRisesFromAlmostNothingToOne) {
  StartInFirstScene();
  std::vector<float> reports;
  Engine::Delegate<void(float)> record = [&](float value) { reports.push_back(value); };
  SceneLoaderBase::OnLoadProgressChange(record);
  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  SceneLoaderBase::OnLoadProgressChange(record, false);
  // Guards the index below and makes sure that the first, second and last reports are different
  // entries, with at least one more between them.
  ASSERT_GE(reports.size(), 4u);
  EXPECT_FLOAT_EQ(reports.front(), 0.01f);
  EXPECT_FLOAT_EQ(reports.back(), 1);
  EXPECT_FLOAT_EQ(reports[1], 0.1f);  // the load has just begun
  // Equal neighbours are allowed, but the progress must never fall back.
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i], reports[i - 1]);
}

TEST_F(SceneLoaderTest, FailingProgressHandlerIsLoggedAndTheSwitchGoesOn) {
  StartInFirstScene();
  // An exception from a listener has to be caught and logged by the loader; if it escaped, the
  // switch would not reach MapScene.
  Engine::Delegate<void(float)> failing = [](float) { throw std::runtime_error("broken bar"); };
  SceneLoaderBase::OnLoadProgressChange(failing);
  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  SceneLoaderBase::OnLoadProgressChange(failing, false);
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception,
                                              "SceneLoader ► OnLoadProgressChange Error:"));
}

TEST_F(SceneLoaderTest, TargetCanBeRedirectedOnlyDuringASwitch) {
  StartInFirstScene();
  // No switch is running, so the call must log an error and must not start one.
  SceneLoaderBase::SetTargetScene("BoxingScene");
  EXPECT_TRUE(Logged(
      LogType::Error,
      "SceneLoader ► You can set the target scene only when switching the scene transition."));
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  SceneLoader::SwitchToScene(Scenes::MapScene);
  // Comes before the load has begun, so the running switch simply takes the new target.
  SceneLoaderBase::SetTargetScene("BoxingScene");
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "BoxingScene");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "BoxingScene");  // the active scene now
  // MapScene was never active, so the previous scene is the one really left.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
}

TEST_F(SceneLoaderTest, AHandlerIsUsedOnce) {
  StartInFirstScene();
  const auto handler = SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  // The handler's switch is over, so applying it again returns null and leaves the loader idle.
  EXPECT_EQ(SceneLoaderBase::ApplyTransition(handler), nullptr);
  EXPECT_TRUE(Logged(LogType::Error,
                     "SceneLoader ► The current transition is considered completed and cannot be "
                     "reused."));
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

class DebugLinesTest : public SceneLoaderFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(DebugLinesTest, InformationalLinesFollowTheSetting) {
  UseSettings({{"scene_loader_debug", GetParam()}});
  StartInFirstScene();
  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  for (const char* line :
       {"SceneLoader ► Apply TransitionHandlerMain: MapScene",
        "SceneLoader ► Prepare default transition", "SceneLoader ► Load target scene: MapScene",
        "SceneLoader ► Complete TransitionHandlerMain: MapScene"})
    EXPECT_EQ(Logged(LogType::Info, line), GetParam()) << line;
}

INSTANTIATE_TEST_SUITE_P(Debug, DebugLinesTest, ::testing::Bool());

TEST_F(SceneLoaderTest, ViaEmptyLeavesTheOldSceneBeforeLoadingTheTarget) {
  StartInFirstScene();
  std::vector<float> reports;
  Engine::Delegate<void(float)> record = [&](float value) { reports.push_back(value); };
  SceneLoaderBase::OnLoadProgressChange(record);
  SceneLoaderBase::SwitchViaEmpty("MapScene");
  RunUntilIdle();
  SceneLoaderBase::OnLoadProgressChange(record, false);
  // The "None" entry is the empty scene that is active between leaving MainMenu and reaching
  // MapScene.
  EXPECT_EQ(History(), (std::vector<std::string>{"InitScene", "MainMenu", "None", "MapScene"}));
  ASSERT_FALSE(reports.empty());
  EXPECT_FLOAT_EQ(reports.front(), 0.01f);
  EXPECT_FLOAT_EQ(reports.back(), 1);
  // At least one report has to lie from 0.6 up to but not including 1, so the progress does not
  // jump from the lower range straight to the end.
  EXPECT_TRUE(
      std::any_of(reports.begin(), reports.end(), [](float v) { return v >= 0.6f && v < 1; }));
  EXPECT_TRUE(Logged(LogType::Info, "SceneLoader ► Apply TransitionViaEmpty: MapScene"));
  RunUntilScreenClear();
}

TEST_F(SceneLoaderTest, AdditiveSwitchEndsOnceTheSceneIsLoaded) {
  StartInFirstScene();
  SceneLoaderBase::SwitchToScene("MapScene", -1, Engine::LoadSceneMode::Additive);
  RunUntilIdle();
  // An additive load leaves MainMenu active, so the switch cannot wait for the active scene to
  // change; it has to end on the loaded scene alone.
  EXPECT_TRUE(Engine::SceneManager::Current().GetSceneByName("MapScene").IsValid());
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  RunUntilScreenClear();
}

TEST_F(SceneLoaderTest, SceneLoadedTellsOldAndNewSceneUntilUnsubscribed) {
  StartInFirstScene();
  std::vector<std::pair<Scenes, Scenes>> changes;
  SafeEvent<Scenes, Scenes>::Handler record = [&](Scenes from, Scenes to) {
    changes.emplace_back(from, to);
  };
  SceneLoader::OnSceneLoaded(record);
  SceneLoader::SwitchToScene(Scenes::MapScene);
  RunUntilIdle();
  // InitScene has no value in Scenes, so the handler receives None as the new scene.
  SceneLoaderBase::SwitchToScene("InitScene");  // outside the enumeration
  RunUntilIdle();
  SceneLoader::OnSceneLoaded(record, false);
  // Made after unsubscribing, so this third switch must not add a third pair.
  SceneLoader::SwitchToScene(Scenes::BoxingScene);
  RunUntilIdle();
  EXPECT_EQ(changes, (std::vector<std::pair<Scenes, Scenes>>{{Scenes::MainMenu, Scenes::MapScene},
                                                             {Scenes::MapScene, Scenes::None}}));
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::BoxingScene);
}

TEST_F(SceneLoaderTest, SimulationWithAdsWaitsForTheClosedEvent) {
  StartInFirstScene();
  int ads = 0;
  int changed = 0;
  // The second callback shows the advertisement and the first runs once the screen may change.
  // Between the two the loader waits for a closed event, so after 120 frames ads is 1 and changed
  // is still 0.
  SceneLoaderBase::SimulateTransition([&] { ++changed; }, [&] { ++ads; });
  harness.RunFrames(120);
  EXPECT_EQ(ads, 1);
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  ADS::Core::AdsInterop::InterstitialClosed();
  RunUntilIdle();
  EXPECT_EQ(changed, 1);
  // A simulated transition fades and calls back but leaves the active scene alone.
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  EXPECT_TRUE(
      Logged(LogType::Info, "SceneLoader ► Prepare simulation transition without change scene"));
}

TEST_F(SceneLoaderTest, SimulationWithoutAdsRevealsWhileTheScreenIsStillDark) {
  StartInFirstScene();
  // Lies outside the range of alpha, so the check below also fails if the callback never ran.
  float alpha_when_changed = -1;
  // Without an ads callback there is no closed event to wait for, and the transition continues by
  // itself.
  SceneLoaderBase::SimulateTransition([&] { alpha_when_changed = ServiceFade::CurrentAlpha(); },
                                      nullptr);
  RunUntilIdle();
  EXPECT_GT(alpha_when_changed, 0.9f);
  RunUntilScreenClear();
}

TEST_F(SceneLoaderTest, SimulationSurvivesFailingCallbacks) {
  StartInFirstScene();
  // Both callbacks throw. The one for ads matters more: no closed event will follow it, so the
  // loader has to go on without one.
  SceneLoaderBase::SimulateTransition([] { throw std::runtime_error("changed"); },
                                      [] { throw std::runtime_error("no ads"); });
  // A tighter limit than the usual 600 frames, so a loader left waiting fails soon.
  RunUntilIdle(120);
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "SceneLoader ► Show Ads"));
  EXPECT_TRUE(
      harness.Log().ContainsSubstring(LogType::Exception, "SceneLoader ► On Screen Changed"));
  RunUntilScreenClear();
}

TEST_F(SceneLoaderTest, RewardedClosedAlsoContinuesAHeldSwitch) {
  StartInFirstScene();
  // The empty second callback still counts as an advertisement, so the switch is held until a
  // close arrives. The first callback may be null.
  SceneLoaderBase::SimulateTransition(nullptr, [] {});
  harness.RunFrames(60);
  ADS::Core::AdsInterop::RewardedClosed();
  ADS::Core::AdsInterop::RewardedClosed();  // a second close changes nothing
  RunUntilIdle();
  EXPECT_TRUE(Logged(LogType::Info, "SceneLoader ► Continue transition after check offers"));
}

TEST_F(SceneLoaderTest, OfferCheckIsSkippedWhileAnAdvertisementIsOnScreen) {
  StartInFirstScene();
  // Drops the lines of the start-up switch, so the check for the offers line sees this switch
  // alone.
  harness.Log().Clear();
  // Set by hand to stand for an advertisement that was opened outside the loader.
  ADS::Core::AdsInterop::interstitial_shown = true;
  SceneLoader::SwitchToScene(Scenes::MapScene);
  harness.RunFrames(120);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_FALSE(Logged(LogType::Info, "SceneLoader ► Check Scene Offers skipped, offers not found"));
  // The close event both clears the flag and lets the held switch go on to its load.
  ADS::Core::AdsInterop::InterstitialClosed();
  EXPECT_FALSE(ADS::Core::AdsInterop::interstitial_shown);
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
}

TEST_F(SceneLoaderTest, ClosedStartUpGateSkipsTheFirstSwitchWithOneShortLineEach) {
  // Closes the gate before the run starts, so the registered initialisers find it closed when
  // their phase comes.
  UseSettings({{"static_awake_initialization", false}});
  RegisterFoundationStartup();
  Start();
  harness.RunFrames(30);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(harness.ActiveSceneName(), "InitScene");
  // No agent object may exist, which shows that the foundation's own start-up was skipped as well.
  EXPECT_FALSE(NextFrameCall::agent);
  const auto& initialisers = Engine::StartupInitializers::Entries();
  // Counts the initialisers of the phase after the scene load, the ones the gate applies to here.
  const auto gated = std::count_if(initialisers.begin(), initialisers.end(), [](const auto& e) {
    return e.phase == Engine::StartupPhase::AfterSceneLoad;
  });
  ASSERT_GE(gated, 3);  // the foundation's two and the loader's
  const auto& entries = harness.Log().Entries();
  // Compares with the counted number and not a fixed one, so the check still holds when more
  // initialisers join that phase. The empty stack is what keeps each entry to one short line.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const auto& e) {
                            return e.type == LogType::Exception &&
                                   e.message == "by TOLM Settings." && e.stack.empty();
                          }),
            gated);
}

}  // namespace
}  // namespace TOLM::SceneManagement
