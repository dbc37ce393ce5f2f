/*
 * Takes the desktop game from the menu to the map and on into a level, with one interstitial on
 * the way, and then holds the ads report against what was seen. The ad state is read from
 * AdsManager and AdsInterop, the card itself from the recording overlay that stands in for the
 * screen. The steps build on each other: the delay must be ended before the second switch, and the
 * card must be closed before that switch can finish.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/mediation/MediationReport.h"
#include "engine/overlay/RecordingOverlay.h"
#include "game/GameSetup.h"
#include "game/progress/AppData.h"
#include "scenes/AdsReport.h"
#include "scenes/SceneLoader.h"
#include "tests/support/Harness.h"

namespace {

using TOLM::AdsManager;
using TOLM::SceneLoader;
using TOLM::Scenes;
using TOLM::ADS::Core::AdsInterop;

// Returns null when the text is not on screen, which the test uses to show that the close button
// is still absent. The cast is to a reference, so any other kind of overlay throws instead of
// giving null.
const Engine::RecordedWidget* Drawn(std::string_view text) {
  return dynamic_cast<const Engine::RecordingOverlay&>(Engine::Overlay::Current()).Find(text);
}

// Two writers fill the same report, and the test reads the "ads" part that they share.
nlohmann::json AdsReport() {
  nlohmann::json report;
  TOLM::SceneManagement::AddAdsReport(report);
  TOLM::ADS::Core::AddMediationReport(report);
  return report["ads"];
}

// The game on desktop with its shipped settings: the system's own mediation shows a house card
// between two scenes, holds the switch until a tap on the card's close button, and shows nothing
// during play.
TEST(DesktopAdsScenarioTest, AHouseInterstitialBetweenScenesClosesOnATapAndTheSwitchGoesOn) {
  Testing::Harness harness;
  SetUpGame(harness.GetRuntime());
  harness.Start();
  ASSERT_TRUE(harness.RunUntil(
      [] { return SceneLoader::IsSceneActive("MainMenu") && !SceneLoader::IsLoadingLevel(); }));
  EXPECT_EQ(AdsManager::ManagerName(), "MediationManager");
  // The waterfalls arrive after the menu came up; its banner shows all the same.
  EXPECT_TRUE(harness.RunUntil([] { return AdsManager::GetBannerVisible(); }, 120));
  EXPECT_EQ(AdsManager::GetAdPos(), TOLM::ADS::Core::AdPosition::Bottom_Left);
  ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::MapScene));
  ASSERT_TRUE(harness.RunUntil([] { return !SceneLoader::IsLoadingLevel(); }));
  EXPECT_FALSE(AdsInterop::interstitial_shown) << "never after the menu";

  // Ends the wait between interstitials by hand, so the next switch is allowed to show one.
  AdsManager::SetInterDelayDone();
  AppData::GetInstance().SetCurrentGameScene(GameScenes::RUNNING);
  ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::RunningScene));
  ASSERT_TRUE(harness.RunUntil([] { return AdsInterop::interstitial_shown; }, 120));
  harness.RunFrames(2);
  ASSERT_NE(Drawn("Map/icon_01_running"), nullptr) << "a card of the game's own art";
  EXPECT_EQ(Drawn("X"), nullptr) << "the close button comes later";
  harness.Tap({640, 360});
  harness.RunFrames(60);
  EXPECT_TRUE(AdsInterop::interstitial_shown) << "a tap on the card closes nothing";
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
  EXPECT_TRUE(SceneLoader::IsSceneActive("MapScene")) << "the switch waits for the close";

  // Waits up to 120 frames for the button to appear and then taps it.
  ASSERT_TRUE(harness.TapOverlayButton("X", 120));
  ASSERT_TRUE(harness.RunUntil([] { return SceneLoader::IsSceneActive("RunningScene"); }, 120))
      << "well before the switch's own time-out";
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  // The delay was ended by hand above, so a value over zero can only come from a new start.
  EXPECT_GT(AdsManager::GetInterDelayLeft(), 0) << "the close starts the delay again";

  // That makes 2700 frames. With the delay run out, only the rule about play keeps a second card
  // away.
  harness.RunFrames(45 * 60);  // longer than the delay, inside the level
  EXPECT_EQ(AdsManager::InterstitialsShown(), 1);
  EXPECT_FALSE(AdsInterop::interstitial_shown);

  const nlohmann::json ads = AdsReport();
  EXPECT_EQ(ads["interstitials_shown"], 1);
  EXPECT_EQ(ads["last_shown"], "TOLMTarget_House") << ads.dump(2);
  const nlohmann::json& inter = ads["waterfalls"]["Interstitial"];
  EXPECT_EQ(inter["enabled"], true);
  EXPECT_EQ(inter["last_shown"], "TOLMTarget_House");
  ASSERT_EQ(inter["entries"].size(), 2u) << "the test network stays out of a release run";
  EXPECT_EQ(inter["entries"][0]["entry"], "TOLMTarget_House");
  EXPECT_EQ(inter["entries"][0]["status"], "Idle") << "loaded again after its show";
  EXPECT_EQ(inter["entries"][1]["entry"], "TOLMTarget_Endless");
  for (const char* type : {"Small", "Rewarded"})
    EXPECT_EQ(ads["waterfalls"][type]["entries"].size(), 2u) << type;
  // There is no fixture here to clean up, so the test resets the shared progress itself.
  AppData::ResetInstance();
}

}  // namespace
