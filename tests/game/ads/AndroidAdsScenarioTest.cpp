#include <gtest/gtest.h>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/android/FakeNativeAdsSdk.h"
#include "engine/platform/FakeJavaBridge.h"
#include "game/GameSetup.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"
#include "tests/support/Harness.h"

namespace {

using TOLM::AdsManager;
using TOLM::SceneLoader;
using TOLM::Scenes;
using TOLM::ADS::Android::FakeNativeAdsSdk;
using TOLM::ADS::Core::AdsInterop;

// The game on the Android path, against the acted-out SDK that fills every request: an
// interstitial comes between scenes, holds the switch while it is up, and never during play.
TEST(AndroidAdsScenarioTest, AnInterstitialComesBetweenScenesAndNeverDuringPlay) {
  Testing::Harness harness;
  Engine::JavaBridge::InstallDefault();
  harness.SetPlatform(Engine::RuntimePlatform::Android);
  SetUpGame(harness.GetRuntime());
  harness.Start();
  ASSERT_TRUE(harness.RunUntil(
      [] { return SceneLoader::IsSceneActive("MainMenu") && !SceneLoader::IsLoadingLevel(); }));
  EXPECT_EQ(AdsManager::ManagerName(), "NativeAdsBridge");
  ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::MapScene));
  ASSERT_TRUE(harness.RunUntil([] { return !SceneLoader::IsLoadingLevel(); }));
  EXPECT_EQ(FakeNativeAdsSdk::ShowCount(), 0);  // never after the menu

  AdsManager::SetInterDelayDone();
  AppData::GetInstance().SetCurrentGameScene(GameScenes::RUNNING);
  ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::RunningScene));
  ASSERT_TRUE(harness.RunUntil([] { return FakeNativeAdsSdk::HasShown(); }, 120));
  harness.RunFrames(120);
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
  EXPECT_TRUE(SceneLoader::IsSceneActive("MapScene"));
  FakeNativeAdsSdk::CloseShown();
  ASSERT_TRUE(harness.RunUntil([] { return SceneLoader::IsSceneActive("RunningScene"); }));
  EXPECT_FALSE(AdsInterop::interstitial_shown);

  harness.RunFrames(45 * 60);  // longer than the delay, inside the level
  EXPECT_EQ(FakeNativeAdsSdk::ShowCount(), 1);
  EXPECT_EQ(AdsManager::InterstitialsShown(), 1);
  AppData::ResetInstance();
}

}  // namespace
