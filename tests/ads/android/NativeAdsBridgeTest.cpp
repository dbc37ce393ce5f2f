/*
 * Checks both directions of the Java ad bridge on a fake Java side, so no device or real SDK is
 * needed. The fixture gets its NativeAdsBridge the way the game does, through the factory in
 * AdsManager, and keeps the recorded Java calls at hand. Going down, a test calls AdsManager,
 * AdsInterop or the bridge and reads which Java members were called with which arguments. Going
 * up, it fires callbacks or status texts and must run a frame before it looks for the effect. The
 * status parser is also tested alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/android/AdStatusHandler.h"
#include "ads/android/AndroidClasses.h"
#include "ads/android/FakeNativeAdsSdk.h"
#include "ads/android/NativeAdsBridge.h"
#include "engine/platform/FakeJavaBridge.h"
#include "foundation/FoundationStartup.h"
#include "tests/support/Harness.h"

namespace TOLM::ADS::Android {
namespace {

using Core::AdPosition;
using Core::AdsInterop;
using Core::AdSize;
using Core::AdType;
using Engine::JavaValue;
using Engine::LogType;

class NativeAdsBridgeTest : public ::testing::Test {
 protected:
  // The order matters: platform, fake SDK and native factory must be in place before
  // ForceInitialize, because that is where the manager gets made. The bridge can only be fetched
  // from AdsInterop afterwards, and the cast leaves it null if some other kind of manager was
  // created.
  NativeAdsBridgeTest() {
    harness.SetPlatform(Engine::RuntimePlatform::Android);
    AdsSettings::settings().debugMode = true;
    FakeNativeAdsSdk::Install(java, true);
    AdsManager::SetNativeFactory(
        [] { return std::make_shared<NativeAdsBridge>("", AdsInterop::GetEnabledAdTypes()); });
    RegisterFoundationStartup();  // the next-frame queue exists before Java calls in
    harness.Start();
    AdsManager::ForceInitialize();
    bridge = std::dynamic_pointer_cast<NativeAdsBridge>(AdsInterop::manager);
    AdsInterop::OnInterstitialClosed(SafeEvent<>::Handler([this] { ++inter_closed; }));
    AdsInterop::OnRewardedClosed(SafeEvent<>::Handler([this] { ++rewarded_closed; }));
  }
  // Returns a snapshot by value. Calls made later don't show up in it, so ask again after each
  // step.
  std::vector<Engine::FakeJavaBridge::Call> Calls(const char* member) {
    return java.CallsTo(AndroidClasses::kBridge, member);
  }

  Testing::Harness harness;
  // Members are initialised in the order they are declared, so the harness exists before the fake
  // bridge is installed, and the constructor body can already use both.
  Engine::FakeJavaBridge& java = Engine::JavaBridge::InstallDefault();
  std::shared_ptr<NativeAdsBridge> bridge;
  int inter_closed = 0, rewarded_closed = 0;
};

TEST_F(NativeAdsBridgeTest, TheBridgeIsMadeWithTheSwitchAndTellsTheSdkItsSettings) {
  ASSERT_TRUE(bridge);
  const auto made = java.CallsTo(AndroidClasses::kBridge, "");
  ASSERT_EQ(made.size(), 1u);
  ASSERT_EQ(made[0].args.size(), 6u);
  EXPECT_TRUE(std::get<Engine::JavaObject>(made[0].args[0]));  // the activity
  EXPECT_EQ(made[0].args[1], JavaValue(std::string()));
  EXPECT_EQ(made[0].args[2], JavaValue(std::int32_t{15}));
  EXPECT_EQ(made[0].args[3], JavaValue(std::string(AndroidClasses::kHostEngine)));
  EXPECT_EQ(made[0].args[5],
            JavaValue(static_cast<std::int32_t>(AdsSettings::settings().providers.size())));
  // Each of these settings must be sent exactly once during start-up, while consent is held back.
  // A second send would fail the count just as a missing one would.
  for (const char* setting : {"setAnalyticsCollectionEnabled", "setLoadingMode", "setNativeDebug",
                              "setTaggedForChildren", "setRefreshBannerDelay"})
    EXPECT_EQ(java.CallsTo(AndroidClasses::kSettings, setting).size(), 1u) << setting;
  EXPECT_TRUE(java.CallsTo(AndroidClasses::kSettings, "setConsent").empty());
  harness.RunFrames(2 * 60 + 2);  // consent follows after two seconds
  EXPECT_EQ(java.CallsTo(AndroidClasses::kSettings, "setConsent").size(), 1u);
  // The rating crosses to Java as a number, PG as 2. Reading the latest call keeps the check
  // independent of a rating sent earlier.
  AdsSettings::Content::SetContentRating(Core::ContentRating::PG);
  EXPECT_EQ(java.CallsTo(AndroidClasses::kSettings, "setContentRating").back().args[0],
            JavaValue(std::int32_t{2}));
  // The banner's place and size went to the SDK at once; a place alone only moves it.
  ASSERT_EQ(Calls("refreshBannerView").size(), 1u);
  EXPECT_EQ(Calls("refreshBannerView")[0].args,
            (std::vector<JavaValue>{std::int32_t{3}, std::int32_t{320}, std::int32_t{50}}));
  // The empty size is what turns this into a mere move: Top_Left goes over as 1, without the width
  // and height that refreshBannerView carried as 320 and 50.
  AdsInterop::RefreshBannerAd(AdPosition::Top_Left, {});
  ASSERT_EQ(Calls("setBannerPositionId").size(), 1u);
  EXPECT_EQ(Calls("setBannerPositionId")[0].args, std::vector<JavaValue>{std::int32_t{1}});
}

TEST_F(NativeAdsBridgeTest, EveryCallReachesTheSdkAndBadTypesStayOnThisSide) {
  EXPECT_FALSE(bridge->ShowAd(AdType::Native, ""));
  EXPECT_TRUE(bridge->ShowAd(AdType::Small, ""));
  EXPECT_EQ(Calls("show").back().args[1], JavaValue(Engine::JavaObject{}));  // no callback
  // Two ShowAd calls but one recorded show: the Native request was refused before it crossed to
  // Java. The HideAd pair below works the same way, since Rewarded can't be hidden and hideBanner
  // stays at one call.
  EXPECT_EQ(Calls("show").size(), 1u);
  EXPECT_TRUE(bridge->HideAd(AdType::Small));
  EXPECT_FALSE(bridge->HideAd(AdType::Rewarded));
  EXPECT_EQ(Calls("hideBanner").size(), 1u);
  EXPECT_TRUE(bridge->IsAdLoaded(AdType::Interstitial));
  EXPECT_FALSE(bridge->IsAdLoaded(AdType::None));
  EXPECT_EQ(bridge->GetInfoLastActiveAd(AdType::Interstitial), "FakeNetwork");
  EXPECT_EQ(bridge->GetActiveAdFlags(), Core::AdTypeFlags::Everything);
  bridge->SetEnabled(AdType::Small, false);
  EXPECT_FALSE(bridge->IsEnabled(AdType::Small));
  EXPECT_FALSE(bridge->IsEnabled(AdType::None));
  const auto status = bridge->GetAdMediationStatus(AdType::Rewarded);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].name, "FakeNetwork");
  EXPECT_TRUE(status[0].ready);
  EXPECT_EQ(bridge->GetAdMediationOrder(AdType::Small), std::vector<std::string>{"FakeNetwork"});
}

TEST_F(NativeAdsBridgeTest, ACloseReportedFromAnotherThreadEndsTheInterstitialNextFrame) {
  // Ends the waiting time between interstitials up front, so that it can't hold back the show on
  // the next line.
  AdsManager::SetInterDelayDone();
  ASSERT_TRUE(AdsManager::ShowInterstitial(false));
  EXPECT_TRUE(FakeNativeAdsSdk::HasShown());
  FakeNativeAdsSdk::ClickShown();
  // Both callback proxies exist after a single show. The first one carries the interstitial's
  // events, as the closes counted below prove, and it is used again for the failure.
  const auto proxies = java.ProxiesOf(AndroidClasses::kAdCallback);
  ASSERT_EQ(proxies.size(), 2u);
  // Java closes it on its own thread: nothing is touched until the next frame.
  java.FireProxyFromThread(proxies[0], "onClosed");
  EXPECT_TRUE(AdsInterop::interstitial_shown);
  harness.RunFrames(1);
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  EXPECT_EQ(inter_closed, 1);
  EXPECT_GT(AdsManager::GetInterDelayLeft(), 29);  // the delay starts again

  // A failed show raises the closed event as well, so whoever waits for the ad to end is released
  // either way. The reason given by Java ends up in the error log.
  java.FireProxy(proxies[0], "onShowFailed", {std::string("No Fill")});
  harness.RunFrames(1);
  EXPECT_EQ(inter_closed, 2);
  EXPECT_TRUE(harness.Log().Contains(LogType::Error, "Ads ► Interstitial show failed: No Fill"));
}

TEST_F(NativeAdsBridgeTest, ARewardedAdRewardsOnCompletionInEitherOrder) {
  int success = 0, failure = 0;
  const AdsManager::Callback on_success = [&] { ++success; };
  const AdsManager::Callback on_failure = [&] { ++failure; };
  ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(on_success, on_failure, false));
  FakeNativeAdsSdk::CloseShown();  // watched to the end, then closed
  harness.RunFrames(1);
  // Completion and close arrive within one frame, and the close must not count as a failure once
  // the reward was earned: success is 1, failure stays 0.
  EXPECT_EQ(success, 1);
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(rewarded_closed, 1);

  ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(on_success, on_failure, false));
  FakeNativeAdsSdk::FailShown("timeout");
  harness.RunFrames(1);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(failure, 1);
  // The closed event follows a failed show too, so the count rises from 1 to 2 although no reward
  // was given.
  EXPECT_EQ(rewarded_closed, 2);
  EXPECT_TRUE(harness.Log().Contains(LogType::Error, "Ads ► Rewarded show failed: timeout"));
}

TEST_F(NativeAdsBridgeTest, StatusTextsReachListenersOnlyWhenReadableAndListenedFor) {
  FakeNativeAdsSdk::ReportStatus(R"({"type":1,"name":"X"})");  // not listened for yet
  std::vector<Core::AdStatusInfo> heard;
  const auto handler = Engine::Delegate<void(const Core::AdStatusInfo&)>(
      [&](const Core::AdStatusInfo& info) { heard.push_back(info); });
  AdsManager::OnStatusChanged(handler);
  EXPECT_EQ(Calls("addStatusChangedListener").size(), 1u);
  // Of these five texts only the first gets through. The others are not JSON, give the type as a
  // string, have an array at the root or hold nothing, and are dropped without disturbing the
  // listener.
  for (const char* text : {R"({"type":1,"name":"FakeNetwork","ready":1,"error":"e"})", "not json",
                           R"({"type":"1","name":"X"})", R"([1])", ""})
    FakeNativeAdsSdk::ReportStatus(text);
  harness.RunFrames(1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].type, AdType::Interstitial);
  EXPECT_EQ(heard[0].state, 4);  // pending when absent
  EXPECT_TRUE(heard[0].ready);
  EXPECT_EQ(heard[0].error, "e");
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Error, "Ads ► Status: "));
  // Removing the last handler also unregisters from the SDK, matching the single registration made
  // when the first handler came.
  AdsManager::OnStatusChanged(handler, false);
  EXPECT_EQ(Calls("removeStatusChangedListener").size(), 1u);
}

TEST(AdStatusHandlerTest, HostileArraysAreRefusedWhole) {
  // A refusal differs from an empty list: an entry with type 9, or one without a name, makes the
  // result false instead of being left out.
  for (const char* text : {"{}", R"({"infos": 3})", R"({"infos": [{"type": 9, "name": "x"}]})",
                           R"({"infos": [{"type": 1}]})", "[]"})
    EXPECT_FALSE(AdStatusHandler::ParseArray(text)) << text;
  EXPECT_TRUE(AdStatusHandler::ParseArray("")->empty());
  EXPECT_FALSE(AdStatusHandler::ParseOrder(R"({"infos": [{"name": 1}]})"));
  EXPECT_FALSE(AdStatusHandler::Parse(std::string(AdStatusHandler::kMaxText + 1, ' ')));
}

}  // namespace
}  // namespace TOLM::ADS::Android
