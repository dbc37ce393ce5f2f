/*
 * Runs the mediation waterfall, which works through a list of ad entries until one has an ad,
 * against networks whose answers the tests decide. A test passes entries to
 * CreateOrUpdateProviders, runs frames so that requests go out, answers the recorded slots and
 * then checks statuses, shows and closed events. The scripted slots and the tests share one global
 * script, which the fixture clears before and after each test. Ads drawn by the game itself are
 * instead played through the recording overlay. Blocking lists, entry identity and the removal of
 * test entries are checked as plain functions, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/SmallBannerAdLifecycle.h"
#include "ads/mediation/AdBannerAgent.h"
#include "ads/mediation/BannerManager.h"
#include "ads/mediation/EntryBlocking.h"
#include "ads/mediation/MediationManager.h"
#include "ads/mediation/OverlayAdSlot.h"
#include "ads/mediation/ProviderRegistry.h"
#include "engine/overlay/RecordingOverlay.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineAnalytics.h"
#include "engine/platform/FakeEngineAnalytics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "foundation/NextFrameCall.h"
#include "services/AnalyticsManager.h"
#include "tests/support/Harness.h"

namespace TOLM::ADS::Mediation {
namespace {

using Core::AdType;
using Core::MediationManager;

// A provider whose slots the test answers by hand.
struct Script {
  // One element for each request, in the order made, so a slot that asks again appears again and
  // the size counts requests, not slots. The pointers are weak so that the script doesn't keep a
  // slot alive after its manager has dropped it.
  std::vector<std::weak_ptr<AdAgent>> requests;
  bool throw_on_request = false;
  int shows = 0;
};
// Global because providers are created through a plain static function, which leaves no way to
// hand a slot some object owned by the test.
Script script;

// One class serves all three ad types: InitBanner needs an AdBannerAgent, and the other two accept
// it as an AdAgent. It never answers a request by itself, so a slot stays Loading until the test
// calls one of its OnAd methods or the request times out.
class ScriptedSlot final : public AdBannerAgent {
 public:
  std::string GetMediationInfo() const override { return "scripted"; }
  std::string GetNetwork() const override { return entry.net; }
  void HideAd() override {}

 protected:
  std::string RequestAd() override {
    // Throws before anything is recorded, so a broken request leaves the script's list unchanged.
    if (script.throw_on_request) throw std::runtime_error("provider broke");
    RecordRequestedPlace();
    // weak_from_this gives a usable pointer only if a shared_ptr owns the slot, which is why the
    // provider below creates slots with make_shared.
    script.requests.push_back(weak_from_this());
    return {};
  }
  void ShowAd() override { ++script.shows; }
};

class ScriptedProvider final : public IAdProvider {
 public:
  static std::shared_ptr<IAdProvider> Create() { return std::make_shared<ScriptedProvider>(); }
  void PrepareSettings(const MediationInfo&) override {}
  // Reports success from within the call, so the network's initialisation adds no waiting of its
  // own.
  void InitMain(IAdProviderListener& listener) override { listener.OnInitializeDone(); }
  std::shared_ptr<AdBannerAgent> InitBanner(const MediationInfo&) override {
    return std::make_shared<ScriptedSlot>();
  }
  std::shared_ptr<AdAgent> InitInterstitial(const MediationInfo&) override {
    return std::make_shared<ScriptedSlot>();
  }
  std::shared_ptr<AdAgent> InitRewarded(const MediationInfo&) override {
    return std::make_shared<ScriptedSlot>();
  }
};

MediationInfo Entry(std::string net, std::string label, int lvl,
                    LoadingNetMode mode = LoadingNetMode::Default, std::string args = {}) {
  MediationInfo info(std::move(net), std::move(label), std::move(args), lvl);
  info.load_mode = mode;
  return info;
}

// Fills the order list of one ad type and leaves the other two empty. The lists hold indices into
// providers, so three entries give {0, 1, 2}. They are built before the entries are moved away,
// because the loop needs their count.
Core::AdsSettingsData Settings(std::vector<MediationInfo> entries, AdType type) {
  Core::AdsSettingsData data;
  std::vector<std::int32_t> order;
  for (std::size_t i = 0; i < entries.size(); ++i) order.push_back(static_cast<std::int32_t>(i));
  data.providers = std::move(entries);
  (type == AdType::Small          ? data.Banner
   : type == AdType::Interstitial ? data.Interstitial
                                  : data.Rewarded) = order;
  return data;
}

class MediationTest : public ::testing::Test {
 protected:
  // The members, the mediation manager among them, are built before this body runs. Dummy1 must be
  // replaced before a test creates its entries, and the next-frame queue must exist before a slot
  // reports from another thread.
  MediationTest() {
    harness.AddScene("InitScene", [] {});
    harness.Start();
    NextFrameCall::CheckAgent();
    script = {};
    ProviderRegistry::Replace("Dummy1", &ScriptedProvider::Create);
    analytics = &Engine::EngineAnalytics::InstallDefault();
  }
  ~MediationTest() override { script = {}; }

  // Looks the manager up on each call, since new settings may put another one in its place; don't
  // hold on to the reference across CreateOrUpdateProviders. The pointer isn't checked, so the
  // type must already have its manager.
  static Core::AdBaseManager& Manager(AdType type = AdType::Interstitial) {
    return *MediationManager::GetManager(type);
  }
  // An entry without a slot reads as Pending too, so Pending alone doesn't prove that a slot was
  // created.
  static AdStatus StatusOf(int index, AdType type = AdType::Interstitial) {
    const auto& slot = Manager(type).status[static_cast<std::size_t>(index)];
    return slot ? slot->currStatus : AdStatus::Pending;
  }
  static int Loading(AdType type = AdType::Interstitial) {
    int n = 0;
    for (const auto& slot : Manager(type).status)
      n += slot && slot->currStatus == AdStatus::Loading;
    return n;
  }
  // An index past the recorded requests throws, while a slot that has since been destroyed gives
  // null.
  static std::shared_ptr<AdAgent> Request(std::size_t i) { return script.requests.at(i).lock(); }
  // Counts 60 frames to the second and drops any fraction of a frame: 2.5 seconds are 150 frames.
  void RunSeconds(double seconds) { harness.RunFrames(static_cast<long>(seconds * 60)); }

  Testing::Harness harness;
  Engine::FakeEngineAnalytics* analytics = nullptr;
  MediationManager mediation;
};

TEST(EntryBlockingTest, NetworkAndOperatingSystemLists) {
  struct Case {
    const char* name;
    MediationInfo info;
    std::vector<std::string> blacklist;
    float os;
    bool blocked;
  };
  MediationInfo old_os("AdMob", "high");
  // Untidy on purpose: stray spaces, an empty item and one that is no version must not spoil the
  // rest. "<21" blocks everything below 21, so 19 is blocked and 21 is not, while "28" blocks 28
  // alone.
  old_os.blacklist_os = " <21 , 28,, x";
  // Blacklist items are compared with the whole identifier, here AdMob_high, unless they end in a
  // star, which matches a prefix. An os of -1 means the version is unknown and blocks nothing,
  // although -1 is below 21.
  const Case cases[] = {
      {"prefix blocks", MediationInfo("AdMob", "high"), {" AdMob* "}, -1, true},
      {"bare name is exact", MediationInfo("AdMob", "high"), {"AdMob"}, -1, false},
      {"exact identifier", MediationInfo("AdMob", "high"), {"AdMob_high"}, -1, true},
      {"below the bound", old_os, {}, 19, true},
      {"the listed version", old_os, {}, 28, true},
      {"at the bound", old_os, {}, 21, false},
      {"above the list", old_os, {}, 29, false},
      {"unknown version", old_os, {}, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsBlocked(c.info, c.blacklist, c.os), c.blocked);
  }
}

TEST(MediationInfoTest, IdentifierEqualityAndText) {
  const MediationInfo a("AdMob", "high", "{}", 2), b("AdMob", "high", "", 0);
  EXPECT_EQ(a.identifier(), "AdMob_high");
  EXPECT_EQ(MediationInfo("AdMob").identifier(), "AdMob");
  // Equality looks at network and label only: these two differ in settings text and level and
  // still count as the same entry. Slots are carried over to new settings on that basis.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, MediationInfo("AdMob", "low"));
  EXPECT_EQ(a.ToString(), "AdMob_high with {}");
  EXPECT_EQ(b.ToString(), "AdMob_high with no settings");
  MediationInfo endless = MediationInfo::CreateTOLMTargetLow();
  EXPECT_EQ(endless.identifier(), "TOLMTarget_Endless");
  endless.SetLoadingModeDefault(LoadingNetMode::SingleRequest);
  // Passing Default afterwards doesn't undo a mode that was already chosen.
  endless.SetLoadingModeDefault(LoadingNetMode::Default);
  EXPECT_EQ(endless.load_mode, LoadingNetMode::SingleRequest);
}

TEST_F(MediationTest, HigherLevelsAreTriedFirstOneAtATimeThenTheTargetLowers) {
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "a", 2), Entry("Dummy1", "b", 2), Entry("Dummy1", "c", 1),
                Entry("Dummy1", "d", 0)},
               AdType::Interstitial));
  // The target starts at the highest level among the entries and sinks towards the lowest as
  // entries fail, here from 2 to 0.
  EXPECT_EQ(Manager().target_level, 2);
  EXPECT_EQ(Manager().minimum_level, 0);
  // Every request fails at once; the waterfall walks down without ever asking two at a time.
  for (int frame = 0; frame < 60 * 5 && script.requests.size() < 4; ++frame) {
    harness.RunFrames(1);
    EXPECT_LE(Loading(), 1);
    for (const auto& weak : script.requests)
      if (auto slot = weak.lock(); slot && slot->currStatus == AdStatus::Loading)
        slot->OnAdFailedToLoad("No Fill", -1);
  }
  ASSERT_EQ(script.requests.size(), 4u);
  // Request order equals list order, because the entries are already listed from level 2 down to
  // 0.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Request(i)->index, static_cast<int>(i));
  EXPECT_EQ(Manager().target_level, 0);
}

TEST_F(MediationTest, TwoRequestsAtOnceThenTimeoutAndRetryAfterTheInterval) {
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "a", 0), Entry("Dummy1", "b", 0), Entry("Dummy1", "c", 0)},
               AdType::Interstitial));
  harness.RunFrames(2);
  // All three entries share the lowest level, where two requests may run side by side, unlike the
  // higher levels in the test before. The third entry waits for room.
  EXPECT_EQ(script.requests.size(), 2u);
  EXPECT_EQ(StatusOf(2), AdStatus::Pending);
  RunSeconds(6.0);  // a quarter of 25 s has not passed
  EXPECT_EQ(StatusOf(0), AdStatus::Loading);
  // With a check every 2 seconds, the first one past 6.25 s comes by 8.25 s at the latest, which
  // lies within the 8.5 s run so far.
  RunSeconds(2.5);  // the 2-second check after 6.25 s
  EXPECT_EQ(StatusOf(0), AdStatus::Timeout);
  EXPECT_EQ(Manager().status[0]->message, "Request timeout");
  EXPECT_EQ(StatusOf(2), AdStatus::Loading) << "the timed-out ones leave room for the next";
  const std::size_t before = script.requests.size();
  // Just over the 25-second interval, so the slots that timed out earlier are due again.
  RunSeconds(26);
  EXPECT_GT(script.requests.size(), before) << "a timed-out slot asks again after its interval";
  EXPECT_LE(Loading(), 2);
}

TEST_F(MediationTest, SingleCacheKeepsTheNetworkBlockedWhileItHoldsAnAd) {
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "a", 0, LoadingNetMode::SingleCache),
                Entry("Dummy1", "b", 0, LoadingNetMode::SingleCache)},
               AdType::Interstitial));
  harness.RunFrames(2);
  ASSERT_EQ(script.requests.size(), 1u);
  // Both entries belong to the same network, and SingleCache lets only one of them be busy at a
  // time. The second gets no request, just a message that says why.
  EXPECT_EQ(Manager().status[1]->message, "Another is already processed");
  Request(0)->OnAdLoaded();
  RunSeconds(3);
  EXPECT_TRUE(mediation.IsAdLoaded(AdType::Interstitial));
  EXPECT_EQ(script.requests.size(), 1u) << "b waits while a holds its ad";
  // The network's name stays in this set after loading has finished, and that is what holds b back
  // for as long as a keeps its ad.
  EXPECT_EQ(Manager().requesting.count("Dummy1"), 1u);
}

TEST_F(MediationTest, ReportsFromAnotherThreadArriveOnTheMainThread) {
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "a", 0)}, AdType::Interstitial));
  harness.RunFrames(2);
  const auto slot = Request(0);
  // Joining first means the report has been made in full before the next line looks, so a status
  // of Loading proves it was queued and not merely late.
  std::thread([slot] { slot->OnAdLoaded(); }).join();
  EXPECT_EQ(slot->currStatus, AdStatus::Loading) << "nothing was touched off the main thread";
  harness.RunFrames(1);
  EXPECT_EQ(slot->currStatus, AdStatus::Idle);
  EXPECT_TRUE(mediation.IsAdLoaded(AdType::Interstitial));
}

TEST_F(MediationTest, DuplicateAnswersAndThrowingProvidersDoNotBreakTheWaterfall) {
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "a", 0), Entry("Dummy1", "b", 0)}, AdType::Interstitial));
  // An exception from a provider must stop at its slot: it is logged, the slot turns to Error and
  // the frame loop carries on.
  script.throw_on_request = true;
  harness.RunFrames(2);
  EXPECT_EQ(StatusOf(0), AdStatus::Error);
  // The time stamp lies ahead of now: it tells when the wait ends, not when the failure happened.
  // After an exception that is about 120 seconds.
  EXPECT_NEAR(Manager().status[0]->status_time_stamp - MediationManager::Now(), 120, 1);
  EXPECT_TRUE(harness.Log().ContainsSubstring(Engine::LogType::Exception, "provider broke"));
  script.throw_on_request = false;
  // Frees the second slot by hand instead of waiting out the two minutes. The first stays in
  // Error, so the single request that follows must come from the second.
  Manager().status[1]->SetStatus(AdStatus::Idle, AdAgent::kNoTime);
  Manager().UpdateStack();
  ASSERT_EQ(script.requests.size(), 1u);
  const auto slot = Request(0);
  slot->OnAdLoaded();
  slot->OnAdLoaded();
  // The slot already holds an ad by now, so neither the repeated load nor this failure may change
  // it; an answer counts only while a request is open.
  slot->OnAdFailedToLoad("late", 5);
  harness.RunFrames(2);
  EXPECT_TRUE(mediation.IsAdLoaded(AdType::Interstitial)) << "the late failure is not for it";
  ASSERT_TRUE(mediation.ShowAd(AdType::Interstitial, ""));
  EXPECT_EQ(script.shows, 1);
  int closed = 0;
  Core::AdsInterop::OnInterstitialClosed([&] { ++closed; });
  slot->OnAdClosed();
  // The second close finds nothing on screen. Listeners hear one close, and the active index is
  // back at -1, which means no ad is showing.
  slot->OnAdClosed();
  harness.RunFrames(3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Manager().active_index, -1);
}

TEST_F(MediationTest, NewSettingsMidRequestKeepTheSlotAndItsAnswer) {
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "a", 0)}, AdType::Interstitial));
  harness.RunFrames(2);
  const auto slot = Request(0);
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "new", 0), Entry("Dummy1", "a", 0)}, AdType::Interstitial));
  // Slots are matched by network and label, not by position. Entry "a" moves from index 0 to 1
  // with its request still open, so the slot needs its new index and manager for the answer to
  // land in the right place.
  EXPECT_EQ(Manager().status[1], slot);
  EXPECT_EQ(slot->index, 1);
  EXPECT_EQ(slot->manager, &Manager());
  slot->OnAdLoaded();
  harness.RunFrames(2);
  EXPECT_TRUE(Manager().IsReady(1));
}

TEST_F(MediationTest, AMalformedSettingsTextDisablesOnlyItsEntry) {
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy", "bad", 0, LoadingNetMode::Default, "{oops"),
                Entry("Dummy", "good", 0, LoadingNetMode::Default, R"({"request_delay":0.1})")},
               AdType::Interstitial));
  // Thirty frames are half a second, ample for the good entry's request delay of 0.1 s.
  harness.RunFrames(30);
  EXPECT_TRUE(
      harness.Log().ContainsSubstring(Engine::LogType::Warning, "Create [Dummy_bad] skipped"));
  EXPECT_EQ(StatusOf(0), AdStatus::InitFailed);
  EXPECT_TRUE(Manager().IsReady(1));
}

// On a phone the slot's events go out through the one analytics entry.
TEST_F(MediationTest, DummyInterstitialIsClosedThroughItsOverlayButton) {
  harness.SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  // Static because the subscriber is not removed here and may be called after this test has ended.
  // It is cleared first in case the test runs more than once.
  static std::vector<std::string> ad_actions;
  ad_actions.clear();
  AnalyticsManager::SubscribeLogEvent([](std::string_view name, const AnalyticsFields& fields) {
    if (name != "TOLM_AdEvent") return;
    if (const AnalyticsFieldValue* action = FindAnalyticsField(fields, "action"))
      ad_actions.push_back(std::get<std::string>(*action));
  });
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy", "test", 0, LoadingNetMode::Default, R"({"request_delay":0.5})")},
               AdType::Interstitial));
  ASSERT_TRUE(harness.RunUntil([&] { return mediation.IsAdLoaded(AdType::Interstitial); }, 120));
  int closed = 0;
  Core::AdsInterop::OnInterstitialClosed([&] { ++closed; });
  ASSERT_TRUE(mediation.ShowAd(AdType::Interstitial, ""));
  // The headless frame has no render step: the overlay is drawn here.
  harness.RunFrames(1);
  Engine::Overlay::DrawFrame();
  auto& overlay = dynamic_cast<Engine::RecordingOverlay&>(Engine::Overlay::Current());
  const std::string label = "test Close\n\nInterstitial Ad";
  ASSERT_NE(overlay.Find(label), nullptr);
  // This only arms the press. The next DrawFrame delivers it to the button, the frames after it
  // let the close reach its listeners, and the last DrawFrame records the overlay without the ad.
  overlay.PressNextFrame(label);
  Engine::Overlay::DrawFrame();
  harness.RunFrames(4);
  Engine::Overlay::DrawFrame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(overlay.Find(label), nullptr);
  // Pressing the button counts as a click before it counts as a close, and the order of the four
  // events is part of the check.
  EXPECT_EQ(ad_actions, (std::vector<std::string>{"TryShow", "Shown", "Click", "Closed"}));
  EXPECT_EQ(mediation.GetInfoLastActiveAd(AdType::Interstitial), "Dummy_test");
}

TEST_F(MediationTest, HouseCardShowsTheGamesArtAndClosesOnATapOnlyAfterItsDelay) {
  auto settings = Settings(
      {Entry("TOLMTarget", "DEMO", 0, LoadingNetMode::Default,
             R"({"cards":["Map/icon_01_running"],"titles":["Run with Flumo!"],"close_delay":2})")},
      AdType::Interstitial);
  MediationManager::CreateOrUpdateProviders(settings);
  ASSERT_TRUE(harness.RunUntil([&] { return mediation.IsAdLoaded(AdType::Interstitial); }, 60));
  int closed = 0;
  Core::AdsInterop::OnInterstitialClosed([&] { ++closed; });
  ASSERT_TRUE(mediation.ShowAd(AdType::Interstitial, ""));
  auto& overlay = dynamic_cast<Engine::RecordingOverlay&>(Engine::Overlay::Current());
  harness.RunFrames(1);
  EXPECT_NE(overlay.Find("Run with Flumo!"), nullptr);
  const Engine::RecordedWidget* card = overlay.Find("Map/icon_01_running");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->kind, Engine::OverlayWidgetKind::Image);
  const Engine::Sprite* art = Engine::SpriteLibrary::Get("Map/icon_01_running");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(card->texture, art->texture);
  // Compares width to height of the drawn card with that of the sprite, so the card may be scaled
  // to any size but not stretched.
  EXPECT_NEAR(card->rect.width / card->rect.height, art->pixel_size.x / art->pixel_size.y, 0.01)
      << "the picture keeps its proportions";
  EXPECT_EQ(overlay.Find("X"), nullptr) << "no way out before the card had its moment";
  harness.Tap({640, 360});
  harness.RunFrames(3);
  EXPECT_EQ(closed, 0) << "a tap on the card goes nowhere";
  EXPECT_FALSE(OverlayAdSlot::EndFullScreenShow()) << "nor its button's action, before it shows";
  // The X was absent a moment ago and appears once the two-second close delay is over, so this
  // call has to wait for it before it can tap.
  ASSERT_TRUE(harness.TapOverlayButton("X", 150));
  harness.RunFrames(3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(overlay.Find("X"), nullptr);
  EXPECT_EQ(MediationManager::LastShown(AdType::Interstitial), "TOLMTarget_DEMO");

  // Where no recorded overlay tells the button's place, its action ends the show the same way.
  ASSERT_TRUE(harness.RunUntil([&] { return mediation.IsAdLoaded(AdType::Interstitial); }, 60));
  ASSERT_TRUE(mediation.ShowAd(AdType::Interstitial, ""));
  // Just past the close delay of 2 s. The same call was refused during the first show, when the
  // delay was still running, and is refused again below, once the show has ended.
  RunSeconds(2.1);
  EXPECT_TRUE(OverlayAdSlot::EndFullScreenShow());
  harness.RunFrames(3);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(OverlayAdSlot::EndFullScreenShow()) << "nothing is on screen any more";
}

TEST_F(MediationTest, ABannerSwapsToAnEarlierEntryAfterItsMinimumTime) {
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "first", 0), Entry("Dummy1", "second", 0)}, AdType::Small));
  harness.RunFrames(2);
  ASSERT_EQ(script.requests.size(), 2u);
  // The first pass only starts the network's initialisation for the first entry.
  const auto& banners = Manager(AdType::Small).status;
  // Asked for before any banner has loaded. The wish is remembered, so the first banner to load
  // appears without another call.
  mediation.ShowAd(AdType::Small, "");
  banners[1]->OnAdLoaded();
  harness.RunFrames(1);
  EXPECT_EQ(Manager(AdType::Small).active_index, 1);
  RunSeconds(2);
  banners[0]->OnAdLoaded();
  // The second banner has now been up for about 4.5 s, less than its 5 s minimum, though the
  // preferred first entry is ready. One more second makes 5.5 s, and the swap goes through.
  RunSeconds(2.5);
  EXPECT_EQ(Manager(AdType::Small).active_index, 1) << "the shown banner keeps its 5 seconds";
  RunSeconds(1);
  EXPECT_EQ(Manager(AdType::Small).active_index, 0);
}

TEST(MediationSettingsTest, TheTestNetworkStaysOnlyInDebugBuildsOrWithItsSetting) {
  Core::AdsSettingsData shipped;
  shipped.providers = {MediationInfo("Dummy", "a"), MediationInfo("TOLMTarget", "House"),
                       MediationInfo("Dummy2", "b"), MediationInfo("TOLMTarget", "Endless")};
  shipped.Banner = {0, 1, 3};
  shipped.Interstitial = {2, 0};
  // The 9 points at no provider, as there are only four. When entries are dropped it goes too, but
  // when nothing is dropped the lists stay exactly as they were.
  shipped.Rewarded = {1, 2, 3, 9};
  const struct {
    const char* name;
    bool debug_build, use_dummy_ads;
    std::vector<std::string> kept;
    std::vector<std::int32_t> banner, interstitial, rewarded;
  } cases[] = {
      {"release", false, false, {"TOLMTarget_House", "TOLMTarget_Endless"}, {0, 1}, {}, {0, 1}},
      {"debug build",
       true,
       false,
       {"Dummy_a", "TOLMTarget_House", "Dummy2_b", "TOLMTarget_Endless"},
       {0, 1, 3},
       {2, 0},
       {1, 2, 3, 9}},
      {"the setting",
       false,
       true,
       {"Dummy_a", "TOLMTarget_House", "Dummy2_b", "TOLMTarget_Endless"},
       {0, 1, 3},
       {2, 0},
       {1, 2, 3, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Application::SetDebugBuild(c.debug_build);
    // DropDummyEntries edits its argument in place, so each case works on a fresh copy.
    Core::AdsSettingsData settings = shipped;
    settings.use_dummy_ads = c.use_dummy_ads;
    MediationManager::DropDummyEntries(settings);
    std::vector<std::string> kept;
    for (const MediationInfo& info : settings.providers) kept.push_back(info.identifier());
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(settings.Banner, c.banner);
    EXPECT_EQ(settings.Interstitial, c.interstitial);
    EXPECT_EQ(settings.Rewarded, c.rewarded);
  }
  // The debug flag is global and would otherwise carry over into later tests.
  Engine::Application::SetDebugBuild(false);
}

TEST_F(MediationTest, SettingsArrivingTwiceKeepTheLoadedSlotAndFollowTheFacadesSwitch) {
  // The facade gets a manager object of its own, yet the fixture's one gives the same answers,
  // because the waterfalls are reached through static functions and shared by both.
  Core::AdsInterop::manager = std::make_shared<MediationManager>();
  // Ads bought off before any waterfall exists: the new waterfalls start as the switch says.
  Core::AdsInterop::EnableAdTypes(Core::AdTypeFlags::Rewarded);
  // The shipped desktop asset: house ads for every type, the endless entry last.
  MediationManager::LoadProvidersInfo();
  ASSERT_TRUE(harness.RunUntil([&] { return mediation.IsAdLoaded(AdType::Rewarded); }, 60));
  // The order is reported for all three types, including the two that are switched off.
  for (AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded}) {
    std::vector<std::string> order;
    for (const MediationInfo& info : mediation.GetAdMediationOrder(type))
      order.push_back(info.identifier());
    EXPECT_EQ(order, (std::vector<std::string>{"TOLMTarget_House", "TOLMTarget_Endless"}));
  }
  EXPECT_FALSE(mediation.IsEnabled(AdType::Interstitial));
  EXPECT_FALSE(mediation.IsEnabled(AdType::Small));
  ASSERT_TRUE(harness.RunUntil([&] { return Manager(AdType::Rewarded).IsReady(0); }, 60));
  const std::shared_ptr<AdAgent> loaded = Manager(AdType::Rewarded).status[0];

  MediationManager::LoadProvidersInfo();
  // Comparing pointers proves that the slot itself survived. A new slot for the same entry would
  // have lost the loaded ad.
  EXPECT_EQ(Manager(AdType::Rewarded).status[0], loaded) << "the slot of an entry that stays";
  EXPECT_TRUE(Manager(AdType::Rewarded).IsReady(0)) << "with its ad";
  EXPECT_TRUE(mediation.IsEnabled(AdType::Rewarded));
  EXPECT_FALSE(mediation.IsEnabled(AdType::Interstitial));
  Core::AdsInterop::EnableAdTypes(Core::AdTypeFlags::Everything);
  EXPECT_TRUE(mediation.IsEnabled(AdType::Interstitial));
}

TEST_F(MediationTest, TheBannerStartsAtTheLifecyclesPlaceAndFollowsTheFacadesRefresh) {
  AdsManager::SetSmallBannerLifecycle(std::make_unique<Core::SmallBannerAdLifecycle>());
  // The place is chosen before any banner manager exists. The lifecycle keeps it, and the manager
  // created below starts from there.
  AdsManager::smallBannerLifecycle()->Refresh(Core::AdPosition::Top_Left, {300, 250});
  const auto banner_settings = Settings({Entry("Dummy1", "only", 0)}, AdType::Small);
  MediationManager::CreateOrUpdateProviders(banner_settings);
  auto* banner = dynamic_cast<Core::BannerManager*>(&Manager(AdType::Small));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->position, Core::AdPosition::Top_Left);
  EXPECT_EQ(banner->size, (Core::AdSize{300, 250}));

  MediationManager::CreateOrUpdateProviders(banner_settings);
  // The replaced manager must have let go of the event; otherwise the count would be 2 and one
  // refresh would be handled twice.
  EXPECT_EQ(Core::AdsInterop::OnRefreshBannerAd.Count(), 1u) << "only the newest manager listens";
  Core::AdsInterop::RefreshBannerAd(Core::AdPosition::Bottom_Right,
                                    Core::AdSize::Adaptive_banner());
  // Cast again, because the earlier pointer belonged to the manager that the second call replaced.
  banner = dynamic_cast<Core::BannerManager*>(&Manager(AdType::Small));
  EXPECT_EQ(banner->position, Core::AdPosition::Bottom_Right);
  EXPECT_EQ(banner->size, Core::AdSize::Standard_banner_320x50()) << "no adaptive size off-editor";
  // The lifecycle is held globally, so it is taken out again before other tests run.
  AdsManager::SetSmallBannerLifecycle(nullptr);
}

TEST_F(MediationTest, ARewardedDummyCompletedReachesTheAdsManagerAndTheFacadeOnce) {
  Core::AdsInterop::manager = std::make_shared<MediationManager>();
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy", "test", 0, LoadingNetMode::Default, R"({"request_delay":0.1})")},
               AdType::Rewarded));
  ASSERT_TRUE(harness.RunUntil([&] { return mediation.IsAdLoaded(AdType::Rewarded); }, 60));
  // Two routes are counted apart: success and fail come through the callbacks given to AdsManager,
  // completed and closed through the facade's events. One tap must reach both routes exactly once
  // and must not count as a failure.
  int success = 0, fail = 0, completed = 0, closed = 0;
  Core::AdsInterop::OnRewardedCompleted([&] { ++completed; });
  Core::AdsInterop::OnRewardedClosed([&] { ++closed; });
  ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd([&] { ++success; }, [&] { ++fail; }, false));
  ASSERT_TRUE(harness.TapOverlayButton("test Complete\n\nRewarded Video Ad", 10));
  harness.RunFrames(4);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(fail, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Core::AdsInterop::rewarded_shown);
}

TEST_F(MediationTest, SoakOfRandomAnswersLeavesNoSlotStuck) {
  ProviderRegistry::Replace("Dummy2", &ScriptedProvider::Create);
  ProviderRegistry::Replace("Dummy3", &ScriptedProvider::Create);
  MediationManager::CreateOrUpdateProviders(
      Settings({Entry("Dummy1", "a", 1), Entry("Dummy2", "b", 0, LoadingNetMode::SingleRequest),
                Entry("Dummy3", "c", 0), Entry("Dummy1", "d", 0, LoadingNetMode::SingleCache)},
               AdType::Interstitial));
  // The fixed seed makes each run draw the same numbers, so a failure can be repeated.
  std::mt19937 random(7);
  std::size_t answered = 0;
  int shows = 0;
  while (script.requests.size() < 10000) {
    harness.RunFrames(1);
    // Starts at the first request not yet handled, so each one gets its answer, or its silence,
    // once. The size is read on every pass, which includes requests added while answering.
    for (std::size_t i = answered; i < script.requests.size(); ++i) {
      const auto slot = Request(i);
      if (!slot) continue;
      // Out of six equally likely draws, one stays silent, two fail and three load, one of those
      // reporting twice.
      switch (random() % 6) {
        case 0:
          break;  // never answers
        case 1:
          slot->OnAdFailedToLoad("No Fill", 0);
          break;
        case 2:
          slot->OnAdFailedToLoad("No Fill", static_cast<float>(random() % 3));
          break;
        case 3:
          slot->OnAdLoaded(), slot->OnAdLoaded();
          break;
        default:
          slot->OnAdLoaded();
      }
    }
    answered = script.requests.size();
    if (random() % 20 == 0 && mediation.IsAdLoaded(AdType::Interstitial)) {
      // Worked out before the show, because showing the ad changes which slots are ready.
      const int index = [&] {
        for (std::size_t i = 0; i < Manager().status.size(); ++i)
          if (Manager().IsReady(static_cast<int>(i))) return static_cast<int>(i);
        return -1;
      }();
      ASSERT_TRUE(mediation.ShowAd(AdType::Interstitial, ""));
      EXPECT_EQ(Manager().active_index, index) << "the first ready entry is shown";
      ++shows;
      Manager().status[static_cast<std::size_t>(index)]->OnAdClosed();
    }
    // Moves the clock half a second on top of each frame, so that time-outs and retry intervals
    // come round quickly.
    Engine::Time::AdvanceRealtime(0.5);
    // A request never outlives its time-out by more than one interval check.
    for (const auto& slot : Manager().status) {
      if (slot && slot->currStatus == AdStatus::Loading) {
        // For a loading slot the stamp is its deadline. It may be overdue by the 2 s between
        // checks plus one 0.5 s step and a frame, about 2.52 s, which stays under 2.6.
        ASSERT_GT(slot->status_time_stamp, MediationManager::Now() - 2.6);
      }
    }
  }
  harness.RunFrames(3);
  EXPECT_EQ(script.shows, shows);
  // Within one interval and its time-out every slot is free to ask again.
  RunSeconds(60);
  // No request is answered during that minute, so each slot has to get free through its own
  // time-out. Statuses outside these four, such as Pending or InitFailed, would mean a slot is
  // stuck.
  for (std::size_t i = 0; i < Manager().status.size(); ++i) {
    SCOPED_TRACE(i);
    const AdStatus s = StatusOf(static_cast<int>(i));
    EXPECT_TRUE(s == AdStatus::Idle || s == AdStatus::Loading || s == AdStatus::Timeout ||
                s == AdStatus::Error)
        << Engine::EnumNames<AdStatus>::ToString(s);
  }
}

}  // namespace
}  // namespace TOLM::ADS::Mediation
