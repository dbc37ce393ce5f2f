/*
 * Checks when the small banner shows, where it sits and what its collider covers while scenes
 * switch, the screen fades, panels open and overrides are set. The fixture starts a small game of
 * empty scenes under the game's own banner rules, with a fake manager that notes the calls it
 * receives. Tests move with SwitchTo, which ends in SettleIn, and then compare AdsManager's state
 * and the fake's last call. Settling includes the end of the fade, since the banner is hidden
 * while the screen darkens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/BannerPannelCollider.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "foundation/FoundationStartup.h"
#include "foundation/FoundationTemplates.h"
#include "foundation/IOrderedView.h"
#include "foundation/OrderedViewsManager.h"
#include "foundation/ServiceFade.h"
#include "game/ads/GameAds.h"
#include "scenes/SceneLoader.h"
#include "scenes/SceneStartup.h"
#include "tests/support/FakeAdsManager.h"
#include "tests/support/Harness.h"

namespace {

using Engine::LogType;
using TOLM::AdsManager;
using TOLM::SceneLoader;
using TOLM::ADS::Core::AdPosition;
using TOLM::ADS::Core::AdsInterop;
using TOLM::ADS::Core::AdSize;

// The smallest view the views manager accepts: the test needs it to be present and has no use for
// its reactions.
struct Panel : TOLM::IOrderedView {
  void OnVisibilityChanged(bool) override {}
};

// The game's banner rules over a few of its scene names, with a manager that fills banners.
class BannerLifecycleTest : public ::testing::Test {
 protected:
  // All registration comes before Start, which boots the game with it. The factory may read
  // `manager` safely at that point, because members are initialised before this body runs.
  BannerLifecycleTest() {
    TOLM::ADS::AdsSettings::settings().debugMode = true;
    TOLM::RegisterFoundationTemplates();
    TOLM::SceneManagement::RegisterStartup();
    RegisterGameAds();
    AdsManager::SetMediationFactory([this] { return manager; });
    for (const char* name :
         {"InitScene", "MainMenu", "MapScene", "WeightLiftingScene", "JumpRopeScene"})
      harness.AddScene(name, [] {});
    harness.Start();
    SettleIn("MainMenu");
  }

  // Three things must hold at once: the scene is active, loading is over and the fade is fully
  // clear. The loader alone is not enough, as the screen may still be fading in.
  void SettleIn(const std::string& scene) {
    ASSERT_TRUE(harness.RunUntil(
        [&] {
          return harness.ActiveSceneName() == scene && !SceneLoader::IsLoadingLevel() &&
                 TOLM::ServiceFade::CurrentAlpha() == 0;
        },
        600))
        << scene;
    harness.RunFrames(2);
  }
  void SwitchTo(const std::string& scene) {
    ASSERT_TRUE(SceneLoader::SwitchToScene(scene));
    SettleIn(scene);
  }
  bool Logged(const std::string& line) { return harness.Log().Contains(LogType::Info, line); }

  Testing::Harness harness;
  // Shared with AdsManager through the factory, so the test reads the calls of the very object
  // that the game talks to.
  std::shared_ptr<Testing::FakeAdsManager> manager = std::make_shared<Testing::FakeAdsManager>();
};

TEST_F(BannerLifecycleTest, EachSceneShowsOrHidesTheBannerAtItsPlace) {
  struct Case {
    const char* scene;
    bool visible;
    AdPosition position;
  };
  // The scene that hides the banner comes first, so the next one also proves that it comes back.
  // The position is expected to be set even while the banner is hidden.
  const Case cases[] = {{"WeightLiftingScene", false, AdPosition::Bottom_Left},
                        {"JumpRopeScene", true, AdPosition::Bottom_Left},
                        {"MapScene", true, AdPosition::Bottom_Centered}};
  EXPECT_TRUE(AdsManager::GetBannerVisible());  // the menu
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Bottom_Left);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SwitchTo(c.scene);
    EXPECT_EQ(AdsManager::GetBannerVisible(), c.visible);
    EXPECT_EQ(AdsManager::GetAdPos(), c.position);
  }
  // The logged reason shows that the black list hid the banner, not a fade or a panel.
  EXPECT_TRUE(
      Logged("Ads ► SmallBannerLifecycle Hidden because Scene WeightLiftingScene in "
             "black list!"));
}

TEST_F(BannerLifecycleTest, TheBannerHidesWhileTheScreenDarkensAndUnderAPanel) {
  // SwitchTo would wait until the fade is over, so the loader is called directly to catch the
  // screen part way.
  ASSERT_TRUE(SceneLoader::SwitchToScene("MapScene"));
  ASSERT_TRUE(harness.RunUntil([] { return TOLM::ServiceFade::CurrentAlpha() > 0; }, 60));
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_EQ(manager->calls.back(), "hide Small");
  SettleIn("MapScene");
  ASSERT_TRUE(AdsManager::GetBannerVisible());

  Panel panel;
  // No frame runs between adding the view and the check, so the banner must hide within the call.
  // Order 0 is already enough to rank above it. The panel is a local that the manager knows by
  // address, so it has to be removed before the test ends.
  TOLM::OrderedViewsManager::AddView(&panel, 0);
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_TRUE(Logged("Ads ► SmallBannerLifecycle Hidden because found view with higher order!"));
  TOLM::OrderedViewsManager::RemoveView(&panel);
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(manager->calls.back(), "show Small");
}

// Both directions are tried on scenes whose own rule says the opposite: off for the map, which
// normally shows the banner, and on for weight lifting, which normally hides it. The switch after
// each shows the scene's own rule in force again.
TEST_F(BannerLifecycleTest, AnOverrideLastsForTheNextSceneOnly) {
  SceneLoader::OverrideBannerSettings(false);
  SwitchTo("MapScene");
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  SwitchTo("JumpRopeScene");
  EXPECT_TRUE(AdsManager::GetBannerVisible());

  SceneLoader::OverrideBannerSettings(true, AdPosition::Top_Centered, {});
  SwitchTo("WeightLiftingScene");  // black-listed, but the override wins
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Top_Centered);
  SwitchTo("WeightLiftingScene");
  EXPECT_FALSE(AdsManager::GetBannerVisible());
}

TEST_F(BannerLifecycleTest, ASmartSizeIsKeptAsTheStandardOneAndMovesTheBanner) {
  std::vector<AdSize> moved;
  AdsInterop::OnRefreshBannerAd += TOLM::SafeEvent<AdPosition, AdSize>::Handler(
      [&](AdPosition, AdSize size) { moved.push_back(size); });
  AdsManager::RefreshSmallBanner(AdPosition::Undefined, AdSize::Adaptive_banner());
  AdsManager::RefreshSmallBanner(AdPosition::Undefined, AdSize::Smart_banner());
  AdsManager::RefreshSmallBanner(AdPosition::Undefined, AdSize::Standard_banner_320x50());
  // Three requests give two events. The smart size is turned into 320x50 and announced as that, so
  // the third request asks for what is already set and moves nothing.
  EXPECT_EQ(moved,
            (std::vector<AdSize>{AdSize::Adaptive_banner(), AdSize::Standard_banner_320x50()}));
  EXPECT_EQ(AdsManager::GetAdSize(), AdSize::Standard_banner_320x50());
}

TEST_F(BannerLifecycleTest, ThePanelColliderCoversTheBannerFromItsCorner) {
  // The fixture's scenes are empty, so the test brings its own camera, and does so before the
  // collider's first frame.
  Engine::SceneObject& camera_object = Engine::SceneObject::Create("Camera");
  camera_object.AddComponent<Engine::Camera>();
  Engine::SceneObject& object = Engine::SceneObject::Create("BannerBlock");
  auto& collider = object.AddComponent<Engine::BoxCollider2D>();
  object.AddComponent<TOLM::ADS::Core::BannerPannelCollider>();
  harness.RunFrames(1);
  ASSERT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_GT(collider.size.x, collider.size.y);  // a wide strip
  EXPECT_GT(collider.size.y, 0);
  EXPECT_GT(collider.offset.y, 0);  // above the bottom edge
  // The collider has to shrink during this call, as no frame runs before the check.
  AdsManager::HideSmallBanner();
  EXPECT_EQ(collider.size.y, 0);  // no banner: nothing blocks
}

}  // namespace
