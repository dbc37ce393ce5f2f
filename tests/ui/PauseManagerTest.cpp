/*
 * Drives the pause manager in a started test run and checks its answers against the engine's time
 * scale, its listeners, advertisements, the application's background state and running tweens.
 * Each fixture test begins unpaused with a listener that records changes in `events`, then
 * alternates pause calls with harness frames, since part of the behaviour only shows once frames
 * have run. Two questions are kept apart throughout: `IsPaused` is true for any pause in effect,
 * `IsGamePaused` only for the player's own.
 */
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsInterop.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/TweenInit.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/PauseManager.h"
#include "ui/PauseReport.h"

namespace TOLM {
namespace {

using ADS::Core::AdsInterop;
using Engine::Time;

enum class Ad { Interstitial, Rewarded };

// What the ads facade does around an accepted show and its end.
void ShowAd(Ad ad) {
  if (ad == Ad::Interstitial) {
    // The flag goes up before the event, so a listener that reads it already finds the
    // advertisement on.
    AdsInterop::interstitial_shown = true;
    AdsInterop::interstitialShown.Invoke();
  } else {
    AdsInterop::rewarded_shown = true;
    AdsInterop::rewardedShown.Invoke();
  }
}
void CloseAd(Ad ad) {
  if (ad == Ad::Interstitial)
    AdsInterop::InterstitialClosed();
  else
    AdsInterop::RewardedClosed();
}

class PauseManagerTest : public UiKitFixture {
 protected:
  // The base constructor has started the run by now, so `events` holds only the changes made from
  // here on.
  PauseManagerTest() {
    PauseManager::OnPause([this](bool paused) { events.push_back(paused); });
  }

  // Expects the ordinary scale of 1 when unpaused, so it does not fit a moment when a test has set
  // another scale.
  void ExpectPaused(bool paused) {
    EXPECT_EQ(PauseManager::IsPaused(), paused);
    EXPECT_EQ(Time::TimeScale(), paused ? 0.0f : 1.0f);
  }
  // Whether scaled time moves over a few frames.
  bool GameTimeRuns() {
    const double before = Time::TimeSinceStart();
    harness.RunFrames(5);
    return Time::TimeSinceStart() > before;
  }

  std::vector<bool> events;
};

TEST_F(PauseManagerTest, PlayerPauseStopsGameTimeAndTellsEachChangeOnce) {
  PauseManager::SetPause(true);
  // The repeated call must change nothing: `events` below holds a single `true` for both.
  PauseManager::SetPause(true);
  ExpectPaused(true);
  EXPECT_TRUE(PauseManager::IsGamePaused());
  EXPECT_FALSE(GameTimeRuns());

  PauseManager::TogglePause();
  ExpectPaused(false);
  EXPECT_FALSE(PauseManager::IsGamePaused());
  EXPECT_TRUE(GameTimeRuns());
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(PauseManagerTest, ListenersSeeThePauseInEffectAndAFailingOneIsDropped) {
  std::vector<float> scales_seen;
  // Registered between two healthy listeners, to show that its exception stops neither of them.
  PauseManager::OnPause([](bool) { throw std::runtime_error("panel gone"); });
  PauseManager::OnPause([&](bool paused) {
    EXPECT_EQ(PauseManager::IsPaused(), paused);
    scales_seen.push_back(Time::TimeScale());
  });
  PauseManager::SetPause(true);
  PauseManager::SetPause(false);
  EXPECT_EQ(scales_seen, (std::vector<float>{0, 1}));
  // Two changes were sent but one exception was logged, so the listener was dropped after its
  // first failure.
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Exception), 1u);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(PauseManagerTest, AnAdvertisementPausesTheGameButNeverEndsThePlayersPause) {
  struct Case {
    Ad ad;
    bool player_pause;
  };
  for (const Case c : {Case{Ad::Interstitial, false}, Case{Ad::Rewarded, false},
                       Case{Ad::Interstitial, true}, Case{Ad::Rewarded, true}}) {
    SCOPED_TRACE(testing::Message()
                 << "rewarded " << (c.ad == Ad::Rewarded) << ", player pause " << c.player_pause);
    // With the player's pause on, the game stays stopped before, during and after the
    // advertisement; with it off, only the advertisement stops it, and `IsGamePaused` stays false
    // all the while.
    PauseManager::SetPause(c.player_pause);
    ShowAd(c.ad);
    ExpectPaused(true);
    EXPECT_EQ(PauseManager::IsGamePaused(), c.player_pause);
    harness.RunFrames(3);
    CloseAd(c.ad);
    ExpectPaused(c.player_pause);
    EXPECT_EQ(GameTimeRuns(), !c.player_pause);
    // Ends the player's pause so that the next case starts from running time.
    PauseManager::SetPause(false);
  }
}

TEST_F(PauseManagerTest, TheBackgroundPausesUnlessAPlayersPauseOrAnAdvertisementIsOn) {
  struct Case {
    const char* name;
    bool player_pause;
    bool* ad_flag;
    bool paused_in_background;
  };
  for (const Case c :
       {Case{"nothing on", false, nullptr, true}, Case{"player pause", true, nullptr, true},
        Case{"interstitial", false, &AdsInterop::interstitial_shown, false},
        Case{"rewarded", false, &AdsInterop::rewarded_shown, false}}) {
    SCOPED_TRACE(c.name);
    PauseManager::SetPause(c.player_pause);
    // Only the flag is raised and no shown event is sent, so the advertisement itself pauses
    // nothing here and the check sees the background's effect alone.
    if (c.ad_flag) *c.ad_flag = true;
    harness.GetRuntime().PostApplicationPause(true);
    harness.RunFrames(1);
    ExpectPaused(c.paused_in_background);
    harness.GetRuntime().PostApplicationPause(false);
    harness.RunFrames(1);
    // Coming back ends the background's pause only; in the "player pause" case the game is still
    // paused.
    ExpectPaused(c.player_pause);
    // The flag is static and would carry over into the next case.
    if (c.ad_flag) *c.ad_flag = false;
    PauseManager::SetPause(false);
  }
}

TEST_F(PauseManagerTest, OthersRestartingTimeDuringAPauseAreOverruledAtTheNextFixedStep) {
  PauseManager::SetPause(true);
  harness.RunFrames(2);
  // Plays the part of other code that sets the scale without asking the pause manager.
  Time::SetTimeScale(1);
  harness.RunFrames(1);
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_FALSE(GameTimeRuns());

  // Once the pause ends, the time scale is the game's again.
  PauseManager::SetPause(false);
  // These frames let the keeper of the ended pause finish; the 0.5 set afterwards must then
  // survive two more frames.
  harness.RunFrames(2);
  Time::SetTimeScale(0.5f);
  harness.RunFrames(2);
  EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(PauseManagerTest, APauseRightAfterAResumeIsStillKept) {
  PauseManager::SetPause(true);
  PauseManager::SetPause(false);
  PauseManager::SetPause(true);  // before the fixed step at which the first keeper would end
  harness.RunFrames(2);
  // The last pause must have a working keeper even though the first had not ended when it began:
  // the 1 set here has to be back at 0 one frame later.
  Time::SetTimeScale(1);
  harness.RunFrames(1);
  EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(PauseManagerTest, TweensHoldDuringThePauseAndGoOnAfterIt) {
  Engine::Transform& mover = Engine::SceneObject::Create("mover").GetTransform();
  Engine::TransformTweens::MoveX(mover, 10, 1);
  // Leaves the one-second move unfinished, so there is a live tween for the pause to hold.
  harness.RunFrames(5);
  PauseManager::SetPause(true);
  // Must be an ASSERT, because the next line dereferences the value.
  ASSERT_TRUE(TweenInit::paused_tweens);
  EXPECT_EQ(TweenInit::paused_tweens->size(), 1u);
  PauseManager::SetPause(false);
  EXPECT_FALSE(TweenInit::paused_tweens);
  const float resumed_at = mover.LocalPosition().x;
  harness.RunFrames(5);
  EXPECT_GT(mover.LocalPosition().x, resumed_at);
}

TEST_F(PauseManagerTest, TheReportTellsThePauseAndTheTimeScale) {
  PauseManager::SetPause(true);
  nlohmann::json report;
  AddPauseReport(report);
  // Compares the whole object, so an additional key in the report would fail as well.
  EXPECT_EQ(report, (nlohmann::json{{"paused", true}, {"time_scale", 0.0}}));
}

// Uses no fixture because it needs two runs in one test. The first harness is destroyed with the
// pause still on, and `heard` outlives both runs, so a listener left over from the first would
// raise it to 2.
TEST(PauseManagerRunTest, ANewRunStartsUnpausedAndWithoutTheOldListeners) {
  int heard = 0;
  {
    Testing::Harness harness;
    harness.AddScene("InitScene", [] {});
    harness.Start();
    PauseManager::OnPause([&](bool) { ++heard; });
    PauseManager::SetPause(true);
  }
  Testing::Harness harness;
  harness.AddScene("InitScene", [] {});
  harness.Start();
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(PauseManager::IsGamePaused());
  PauseManager::SetPause(true);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace TOLM
