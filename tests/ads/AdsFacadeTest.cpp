/*
 * Tests the static AdsInterop facade against a fake manager that records the calls it gets. The
 * tests cover the stored switch for ad types, the events for enabling, showing and closing, and
 * which requests reach the manager at all. The facade's state is static, so a test that needs a
 * manager puts its own fake in through Install before it acts. A last small test checks the text
 * of the ad sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "engine/content/PrefsStore.h"
#include "foundation/IOrderedView.h"
#include "foundation/OrderedViewsManager.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/Harness.h"

namespace TOLM::ADS::Core {
namespace {

// Starts as hidden, so a true value proves that the views manager has notified it.
struct View : IOrderedView {
  bool visible = false;
  void OnVisibilityChanged(bool v) override { visible = v; }
};

class AdsFacadeTest : public ::testing::Test {
 protected:
  // The manager goes in first, so that the refresh has something to apply the enabled types to.
  void Install() {
    AdsInterop::manager = manager;
    AdsInterop::RefreshAdTypesStatus();
  }
  Testing::Harness harness;
  std::shared_ptr<Testing::FakeAdsManager> manager = std::make_shared<Testing::FakeAdsManager>();
};

TEST_F(AdsFacadeTest, TheSwitchIsReadFromThePrefsAndTheLegacyKeyMigratesOnce) {
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    int legacy;  // -1: nothing stored
    AdTypeFlags expected;
    bool legacy_left;
  };
  // A stored 15 reads as Everything and 4 as Rewarded. A legacy value of 1 turns the stored 15
  // into 4 and its key is removed. A stored 6 is kept as it is, and the legacy key then stays, as
  // it also does when its value is 0.
  const Case cases[] = {
      {"first run", -1, -1, AdTypeFlags::Everything, false},
      {"ads bought off the old way", 15, 1, AdTypeFlags::Rewarded, false},
      {"a newer switch wins", 6, 1, static_cast<AdTypeFlags>(6), true},
      {"legacy key cleared", 15, 0, AdTypeFlags::Everything, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PrefsStore::DeleteAll();
    if (c.stored >= 0) Engine::PrefsStore::SetInt(AdsInterop::kEnabledPrefs, c.stored);
    if (c.legacy >= 0) Engine::PrefsStore::SetInt(AdsInterop::kLegacyPrefs, c.legacy);
    // Ends the previous case's run, so that the getter below has to go back to the prefs just
    // written.
    AdsInterop::EndRun();
    EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), c.expected);
    EXPECT_EQ(Engine::PrefsStore::HasKey(AdsInterop::kLegacyPrefs), c.legacy_left);
    if (c.expected == AdTypeFlags::Rewarded) {
      EXPECT_EQ(Engine::PrefsStore::GetInt(AdsInterop::kEnabledPrefs), 4);
    }
  }
}

TEST_F(AdsFacadeTest, EnablingTypesTellsOnlyTheTypesThatChangedInOrder) {
  EXPECT_FALSE(AdsInterop::ShowAd(AdType::Interstitial, ""));  // no manager yet
  Install();
  std::vector<std::string> heard;
  AdsInterop::OnAdsEnabled(SafeEvent<AdType, bool>::Handler([&](AdType type, bool on) {
    heard.push_back(std::to_string(static_cast<int>(type)) + (on ? " on" : " off"));
  }));
  AdsInterop::EnableAdTypes(AdTypeFlags::Rewarded);
  // Types 0, 1 and 3 were on and go off. Rewarded, type 2, was on and stays on, so it is not
  // reported.
  EXPECT_EQ(heard, (std::vector<std::string>{"0 off", "1 off", "3 off"}));
  EXPECT_EQ(Engine::PrefsStore::GetInt(AdsInterop::kEnabledPrefs), 4);
  heard.clear();
  // Set on the manager directly, past the facade, so no event is heard for it. The next call finds
  // type 0 on and reports just that one.
  manager->SetEnabled(AdType::Small, true);          // someone else switched banners on
  AdsInterop::EnableAdTypes(AdTypeFlags::Rewarded);  // the same value still re-applies
  EXPECT_EQ(heard, (std::vector<std::string>{"0 off"}));
  EXPECT_FALSE(manager->IsEnabled(AdType::Small));
}

TEST_F(AdsFacadeTest, AFullScreenShowHidesTheOrderedViewsUntilItsClose) {
  Install();
  View panel;
  OrderedViewsManager::AddView(&panel, 0);
  ASSERT_TRUE(panel.visible);
  int shown = 0, closed = 0;
  AdsInterop::OnInterstitialShown(CallbackList<>::Handler([&] { ++shown; }));
  AdsInterop::OnInterstitialClosed(SafeEvent<>::Handler([&] {
    EXPECT_TRUE(AdsInterop::interstitial_shown);  // still set while the close is told
    ++closed;
  }));

  // A refused show must leave everything alone: the flag stays clear and the panel visible.
  manager->ready = false;
  EXPECT_FALSE(AdsInterop::ShowInterstitialAd(""));
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  EXPECT_TRUE(panel.visible);

  manager->ready = true;
  EXPECT_TRUE(AdsInterop::ShowAd(AdType::Interstitial, ""));
  EXPECT_TRUE(AdsInterop::interstitial_shown);
  EXPECT_FALSE(panel.visible);
  // The fake does not close an ad by itself, so the test raises the close.
  AdsInterop::InterstitialClosed();
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  // The panel lives on this test's stack and must leave the static list before it goes out of
  // scope.
  OrderedViewsManager::RemoveView(&panel);
}

TEST_F(AdsFacadeTest, OnlyABannerHideIsToldAndOtherTypesNeverReachTheManager) {
  Install();
  int hidden = 0, banner_shown = 0;
  AdsInterop::OnHideBannerAd(CallbackList<>::Handler([&] { ++hidden; }));
  AdsInterop::OnShowBannerAd(CallbackList<bool>::Handler([&](bool) { ++banner_shown; }));
  // Native and None are refused before the manager is asked, so the call list below has no entry
  // for them.
  EXPECT_FALSE(AdsInterop::ShowAd(AdType::Native, ""));
  EXPECT_FALSE(AdsInterop::ShowAd(AdType::None, ""));
  EXPECT_TRUE(AdsInterop::ShowAd(AdType::Small, "Dummy"));
  // This request does reach the manager, yet it returns false and raises no hide event, which is
  // why hidden ends at 1.
  EXPECT_FALSE(AdsInterop::HideAd(AdType::Interstitial));
  EXPECT_TRUE(AdsInterop::HideAd(AdType::Small));
  EXPECT_EQ(manager->calls,
            (std::vector<std::string>{"show Small Dummy", "hide Interstitial", "hide Small"}));
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(banner_shown, 1);
  AdsInterop::SetMutedAdSounds(true);
  AdsInterop::SetMutedAdSounds(true);  // unchanged: not passed again
  EXPECT_EQ(manager->calls.back(), "mute");
  EXPECT_EQ(manager->calls.size(), 4u);
}

}  // namespace
}  // namespace TOLM::ADS::Core

namespace TOLM::ADS::Core {
namespace {

TEST(AdSizeTest, NamedSizesHaveTheirOwnText) {
  EXPECT_EQ(AdSize::Smart_banner().ToString(), "(Smart size)");
  EXPECT_EQ(AdSize::Adaptive_banner().ToString(), "(Adaptive size)");
  EXPECT_EQ(AdSize::Standard_banner_320x50().ToString(), "(320 : 50)");
}

}  // namespace
}  // namespace TOLM::ADS::Core
