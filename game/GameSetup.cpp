#include "game/GameSetup.h"

#include "audio/AudioStartup.h"
#include "audio/Vibration.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeJavaBridge.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/FoundationStartup.h"
#include "foundation/FoundationTemplates.h"
#include "foundation/NativeUtils.h"
#include "game/ads/GameAds.h"
#include "game/common/DialogUi.h"
#include "game/map/MapSlide.h"
#include "game/progress/AppData.h"
#include "game/scenes/BonusGameScene.h"
#include "game/scenes/ExersizeBikeScene.h"
#include "game/scenes/FirstCutScene.h"
#include "game/scenes/HorizontalBarScene.h"
#include "game/scenes/InitScene.h"
#include "game/scenes/JumpRopeScene.h"
#include "game/scenes/KickBoxingScene.h"
#include "game/scenes/MainMenu.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/ObstaclesRunningScene.h"
#include "game/scenes/RateMeScene.h"
#include "game/scenes/RunningScene.h"
#include "game/scenes/SecondCutScene.h"
#include "game/scenes/TireRunningScene.h"
#include "game/scenes/WeightLiftingScene.h"
#include "game/shell/Borders.h"
#include "game/shell/ShellTemplates.h"
#include "localization/InitLocalization.h"
#include "scenes/SceneStartup.h"
#include "scenes/rateme/RateMeModule.h"
#include "services/NativeNotifications.h"
#include "services/ServicesStartup.h"
#include "services/ui/UpdateOffer.h"
#include "ui/UiStartup.h"
#include "ui/UiTemplates.h"

namespace {

// A desktop run of the Android paths talks to the recording fake bridge: it gets the maker's
// plug-ins, so vibration, notifications and the utility calls take their Android paths.
void InstallFakePlugins() {
  if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) return;
  auto* fake = dynamic_cast<Engine::FakeJavaBridge*>(&Engine::JavaBridge::Current());
  if (!fake) return;
  for (const std::string_view plugin :
       {std::string_view(TOLM::Audio::Vibration::kNativeClass), TOLM::NativeUtils::kUtilityClass,
        TOLM::NativeNotifications::kClassName})
    if (!fake->ClassExists(plugin)) fake->AddClass(plugin);
}

}  // namespace

void SetUpGame(Engine::Runtime& runtime) {
  AppData::ResetInstance();
  MapSlide::ResetFirstOpen();
  Borders::ResetInstance();
  Engine::StartupInitializers::Register(Engine::StartupPhase::BeforeSceneLoad,
                                        "FakePlugins.Install", &InstallFakePlugins);
  TOLM::RegisterFoundationStartup();
  TOLM::RegisterFoundationTemplates();
  TOLM::SceneManagement::RegisterStartup();
  TOLM::Audio::RegisterStartup();
  TOLM::Localization::InitLocalization::RegisterStartup();
  TOLM::RegisterUiStartup();
  TOLM::RegisterUiTemplates();
  DialogUi::RegisterTemplates();
  TOLM::UpdateOffer::RegisterStartup();
  TOLM::RegisterServicesStartup();
  RegisterGameAds();
  RateMePlugin::RateMeModule::RegisterStartup();
  RegisterShellTemplates();
  runtime.Scenes().Register(InitScene::kName, &InitScene::Build);
  runtime.Scenes().Register(MainMenu::kName, &MainMenu::Build);
  runtime.Scenes().Register(MapScene::kName, &MapScene::Build);
  runtime.Scenes().Register(WeightLiftingScene::kName, &WeightLiftingScene::Build);
  runtime.Scenes().Register(RunningScene::kName, &RunningScene::Build);
  runtime.Scenes().Register(KickBoxingScene::kName, &KickBoxingScene::Build);
  runtime.Scenes().Register(TireRunningScene::kName, &TireRunningScene::Build);
  runtime.Scenes().Register(ObstaclesRunningScene::kName, &ObstaclesRunningScene::Build);
  runtime.Scenes().Register(JumpRopeScene::kName, &JumpRopeScene::Build);
  runtime.Scenes().Register(HorizontalBarScene::kName, &HorizontalBarScene::Build);
  runtime.Scenes().Register(ExersizeBikeScene::kName, &ExersizeBikeScene::Build);
  runtime.Scenes().Register(SecondCutScene::kName, &SecondCutScene::Build);
  runtime.Scenes().Register(FirstCutScene::kName, &FirstCutScene::Build);
  runtime.Scenes().Register(RateMeScene::kName, &RateMeScene::Build);
  runtime.Scenes().Register(BonusGameScene::kName, &BonusGameScene::Build);
}
