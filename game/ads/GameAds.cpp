#include "game/ads/GameAds.h"

#include <memory>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/android/AndroidClasses.h"
#include "ads/android/FakeNativeAdsSdk.h"
#include "ads/android/NativeAdsBridge.h"
#include "ads/mediation/HouseAdsProvider.h"
#include "ads/mediation/MediationManager.h"
#include "debug/HiddenInfoText.h"
#include "engine/platform/FakeJavaBridge.h"
#include "engine/runtime/StartupInitializers.h"
#include "game/ads/SceneOffers.h"
#include "game/ads/SmallBannerLifecycle.h"
#include "scenes/SceneLoader.h"
#include "scenes/SceneLoaderBase.h"

namespace {

using TOLM::SceneManagement::SceneLoaderBase;

template <class T>
SceneLoaderBase::Offer Make() {
  return std::make_shared<T>();
}

// On a desktop run of the Android paths the Java side is the recording fake: it gets the SDK
// acted out, filling every request when the Android settings ask for it.
std::shared_ptr<TOLM::ADS::Core::IAdsManager> MakeNativeBridge() {
  using namespace TOLM::ADS::Android;
  Engine::JavaBridge& java = Engine::JavaBridge::Current();
  if (auto* fake = dynamic_cast<Engine::FakeJavaBridge*>(&java);
      fake && !fake->ClassExists(AndroidClasses::kBridge))
    FakeNativeAdsSdk::Install(*fake, TOLM::ADS::AdsSettings::settings().fake_sdk_fill);
  return std::make_shared<NativeAdsBridge>("", TOLM::ADS::Core::AdsInterop::GetEnabledAdTypes());
}

// The house ads show the game's own levels and characters.
void RegisterHouseCards() {
  TOLM::ADS::Mediation::HouseAdsProvider::RegisterCards(
      {"Map/icon_01_running", "Characters/Flumo/preview", "Map/icon_02_jump_rope",
       "Characters/Trainer/preview", "Map/icon_05_kick_boxing", "Characters/Cat/preview",
       "Map/icon_09_bonus_gym"},
      {});
}

// The desktop's waterfalls arrive a moment after the first scene came up, and again with new
// settings: the banner then takes the scene's rules as a new scene would. A switch under way
// refreshes it itself when the new scene shows.
void RefreshBannerOnceEnabled(TOLM::ADS::Core::AdType type, bool enabled) {
  if (type == TOLM::ADS::Core::AdType::Small && enabled && !TOLM::SceneLoader::IsLoadingLevel())
    TOLM::AdsManager::RefreshSmallBannerForCurrentScene();
}

}  // namespace

void RegisterGameAds() {
  TOLM::ADS::Core::AdsInterop::OnAdsEnabled(&RefreshBannerOnceEnabled);
  RegisterHouseCards();
  TOLM::AdsManager::SetMediationFactory(&TOLM::ADS::Core::MediationManager::Create);
  SceneLoaderBase::SetSceneOfferClasses(
      {&Make<SleeplessSceneOffer>, &Make<RateMeOffer>, &Make<InterstitialAdsOffer>});
  TOLM::HiddenInfoText::rateMeOfferClass = [] { return std::make_shared<RateMeOffer>(); };
  TOLM::AdsManager::SetNativeFactory(&MakeNativeBridge);
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "SmallBannerLifecycle.StaticAwake",
                                        &TOLM::ADS::SmallBannerLifecycle::StaticAwake);
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "AdsManager.ForceInitialize",
                                        &TOLM::AdsManager::ForceInitialize);
}
