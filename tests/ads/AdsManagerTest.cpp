/*
 * Tests how AdsManager decides about full-screen ads: the delay between interstitials, the outcome
 * of rewarded requests, the fallbacks, the reporting of requests and the choice of manager. The
 * fixture supplies a fake manager through the mediation factory and counts the close and reward
 * events, while the harness steps frames and real time by hand. The last test builds its own
 * harness, because it needs to start without a manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/NotReadyAdsManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeAnalyticsService.h"
#include "engine/platform/FakeRemoteConfig.h"
#include "engine/time/Time.h"
#include "services/AnalyticsManager.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

using ADS::Core::AdsInterop;
using ADS::Core::AdType;
using ADS::Core::AdTypeFlags;
using Engine::LogType;

class AdsManagerTest : public ::testing::Test {
 protected:
  AdsManagerTest() {
    ADS::AdsSettings::settings().debugMode = true;
    // The factory must be in place before ForceInitialize, which takes the manager from it.
    AdsManager::SetMediationFactory([this] { return manager; });
    harness.Start();
    AdsManager::ForceInitialize();
    AdsInterop::OnInterstitialClosed(SafeEvent<>::Handler([this] { ++inter_closed; }));
    AdsInterop::OnRewardedClosed(SafeEvent<>::Handler([this] { ++rewarded_closed; }));
    AdsInterop::OnRewardedCompleted(
        ADS::Core::CallbackList<>::Handler([this] { ++rewarded_completed; }));
  }
  // What a manager does when its full-screen ad closes.
  void CloseInterstitial() {
    // Restarts the delay before the close event goes out, so that it counts from the close of the
    // ad and not from its show.
    AdsManager::ResetLastInterstitialTime();
    AdsInterop::InterstitialClosed();
  }

  Testing::Harness harness;
  std::shared_ptr<Testing::FakeAdsManager> manager = std::make_shared<Testing::FakeAdsManager>();
  int inter_closed = 0, rewarded_closed = 0, rewarded_completed = 0;
  int success = 0, failure = 0;
  AdsManager::Callback on_success = [this] { ++success; };
  AdsManager::Callback on_failure = [this] { ++failure; };
};

TEST_F(AdsManagerTest, InterstitialsWaitTheDelayInRealTimeAndARefusalClosesNextFrame) {
  // The delay is 30 seconds here and runs from the start, so after 10 seconds 20 are left.
  harness.AdvanceRealtime(10);
  EXPECT_FALSE(AdsManager::ShowInterstitial(false));
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Info, "Ads ► It not time to show interstitial, wait 20 seconds left"));
  // The close event of a refused show waits for the next frame, so the caller sees the false
  // result first.
  EXPECT_EQ(inter_closed, 0);
  harness.RunFrames(1);
  EXPECT_EQ(inter_closed, 1);
  EXPECT_EQ(manager->calls, std::vector<std::string>{});

  EXPECT_TRUE(AdsManager::ShowInterstitial(true));   // the delay ignored
  EXPECT_TRUE(AdsManager::ShowInterstitial(false));  // already up: no second show, no close
  EXPECT_TRUE(harness.Log().Contains(LogType::Error, "Ads ► Interstitial ad already displayed"));
  harness.RunFrames(1);
  EXPECT_EQ(inter_closed, 1);
  CloseInterstitial();

  // One ad, then none until the delay has passed in real time, paused or not.
  Engine::Time::SetTimeScale(0);
  // At 60 frames a second this stops one second short of the 30-second delay. The 61 frames that
  // follow bring the total to 1801, just past it. The time scale of 0 shows that game time plays
  // no part.
  harness.RunFrames(29 * 60);
  EXPECT_FALSE(AdsManager::ShowInterstitial(false));
  harness.RunFrames(61);
  EXPECT_TRUE(AdsManager::IsInterDelayPassed());
  EXPECT_TRUE(AdsManager::ShowInterstitial(false));
  Engine::Time::SetTimeScale(1);
  // Three requests returned true, but the one made while an ad was up did not reach the manager.
  EXPECT_EQ(manager->calls, (std::vector<std::string>{"show Interstitial", "show Interstitial"}));
  EXPECT_EQ(AdsManager::InterstitialsShown(), 2);
}

TEST_F(AdsManagerTest, ADelayOfZeroOrOneSetDoneNeverWaits) {
  AdsManager::SetInterDelayDone();
  EXPECT_TRUE(AdsManager::IsInterDelayPassed());
  ADS::AdsSettings::settings().interstitial_delay = 0;
  // Restarts the timer, so that only the delay of 0 can explain that nothing is left to wait.
  AdsManager::ResetLastInterstitialTime();
  EXPECT_EQ(AdsManager::GetInterDelayLeft(), 0);
}

TEST_F(AdsManagerTest, ARewardedFlowCallsSuccessOrFailureOnceWhicheverEndComesFirst) {
  struct Case {
    const char* name;
    bool completes_first;
    int success, failure;
  };
  for (const Case c : {Case{"watched to the end", true, 1, 0}, Case{"closed early", false, 0, 1}}) {
    SCOPED_TRACE(c.name);
    // The counters belong to the fixture and are shared by both rounds, so each round clears them.
    success = failure = 0;
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(on_success, on_failure, false));
    // A completion ahead of the close settles the request as a success. Without it the close
    // settles it as a failure, and the completion that arrives later is ignored.
    if (c.completes_first) AdsManager::RewardedComplete();
    AdsManager::RewardedClosed();
    AdsInterop::RewardedClosed();
    AdsManager::RewardedComplete();  // late ends change nothing
    AdsManager::RewardedClosed();
    EXPECT_EQ(success, c.success);
    EXPECT_EQ(failure, c.failure);
  }
  // Closing a shown rewarded ad restarts the interstitial delay.
  EXPECT_GT(AdsManager::GetInterDelayLeft(), 29);
}

TEST_F(AdsManagerTest, WithAdsSwitchedOffTheRewardIsGrantedWithoutAnAd) {
  // None switches rewarded ads off too, yet the player still gets the reward. The callback and
  // both events come one frame after the call, so success is still 0 right after it.
  AdsInterop::EnableAdTypes(AdTypeFlags::None);
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(on_success, on_failure, true));
  EXPECT_EQ(success, 0);
  harness.RunFrames(1);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(rewarded_completed, 1);
  EXPECT_EQ(rewarded_closed, 1);
  EXPECT_EQ(manager->calls, std::vector<std::string>{});

  AdsManager::SetAdsEnabled(false);  // rewarded only: the ad still shows
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(on_success, on_failure, true));
  EXPECT_EQ(manager->calls, std::vector<std::string>{"show Rewarded"});
}

TEST_F(AdsManagerTest, ARewardedRequestFallsBackToAnInterstitialThatRewardsOnClose) {
  // Only the rewarded type is unready, so its show fails and the interstitial is tried in its
  // place.
  manager->not_ready = {AdType::Rewarded};
  EXPECT_TRUE(AdsManager::ShowRewardedElseInterAd(on_success, on_failure, false));
  EXPECT_EQ(manager->calls, (std::vector<std::string>{"show Rewarded", "show Interstitial"}));
  AdsInterop::InterstitialClosed();
  // The second close must not reward again; success stays at 1.
  AdsInterop::InterstitialClosed();
  EXPECT_EQ(success, 1);
  EXPECT_EQ(failure, 0);

  // Now no type is ready and the fallback fails as well. The failure callback comes at once, the
  // rewarded close event a frame later.
  manager->ready = false;
  EXPECT_FALSE(AdsManager::ShowRewardedElseInterAd(on_success, on_failure, false));
  EXPECT_EQ(failure, 1);
  harness.RunFrames(1);
  EXPECT_EQ(rewarded_closed, 1);
}

// The events go through the one analytics entry, which dispatches on phones only.
TEST_F(AdsManagerTest, ShowRequestsAreReportedOnlyWhenTheRemoteConfigAsks) {
  harness.SetPlatform(Engine::RuntimePlatform::Android);
  // Static, so that the lambda can reach the list without a capture and the list stays valid after
  // the test, as nothing here unsubscribes the lambda.
  static std::vector<std::pair<std::string, AnalyticsFields>> events;
  events.clear();
  AnalyticsManager::SubscribeLogEvent([](std::string_view name, const AnalyticsFields& fields) {
    if (name == "TOLM_AdShows") events.emplace_back(std::string(name), fields);
  });
  AdsManager::ShowInterstitial(false);
  EXPECT_TRUE(events.empty());

  auto& remote = Engine::RemoteConfig::InstallDefault();
  remote.Set("analytics_ad_allowed", true);
  // At 60 frames a second these are the 2 seconds that lastTime reports below.
  harness.RunFrames(120);
  AdsManager::ShowInterstitial(true);
  AdsManager::ShowRewardedVideoAd();  // an interstitial is up
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].second, (AnalyticsFields{{"lastTime", std::int64_t{2}},
                                               {"valid", std::string("True")},
                                               {"ad", std::string("Interstitial")},
                                               {"lastNet", std::string()}}));
  // The rewarded request came while an interstitial was up, so it is reported as "already" instead
  // of "True".
  EXPECT_EQ(events[1].second[1], (AnalyticsField{"valid", std::string("already")}));
  // A count of 2 confirms that the first show, made before the remote config asked for reports,
  // was not dispatched.
  EXPECT_EQ(AnalyticsManager::DispatchedByName().at("TOLM_AdShows"), 2);
}

TEST(AdsManagerStartTest, TheActiveManagerIsThePlatformsOrAStandInAndWaitsForConsent) {
  Testing::Harness harness;
  auto native = std::make_shared<Testing::FakeAdsManager>();
  AdsManager::SetNativeFactory([&] { return native; });
  harness.Start();
  // With this value initialisation holds back until consent is given. Until then there is no
  // manager, and even a show that ignores the delay is refused.
  ADS::AdsSettings::settings().ask_consent = 2;
  AdsManager::ForceInitialize();
  EXPECT_FALSE(AdsInterop::manager);
  EXPECT_FALSE(AdsManager::ShowInterstitial(true));

  ADS::AdsSettings::SetConsent(true);
  // Consent does not install the manager within the call; that happens on the next frame.
  EXPECT_FALSE(AdsInterop::manager);
  harness.RunFrames(1);  // desktop, and no mediation registered: the stand-in
  ASSERT_TRUE(AdsInterop::manager);
  EXPECT_EQ(AdsManager::ManagerName(), "NotReadyAdsManager");
  EXPECT_FALSE(AdsManager::IsInterstitialReady());

  AdsInterop::manager.reset();
  harness.SetPlatform(Engine::RuntimePlatform::Android);
  AdsManager::ForceInitialize();
  EXPECT_EQ(AdsInterop::manager, native);
  EXPECT_TRUE(native->IsEnabled(AdType::Interstitial));  // the switch was applied
}

}  // namespace
}  // namespace TOLM
