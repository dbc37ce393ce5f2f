/*
 * Prepares a runtime for the game: it resets state kept outside the runtime, lets each layer
 * register its start-up work and templates, and then fills the runtime's scene registry. Only the
 * scene registrations go through the runtime argument; the other calls take none. No scene is
 * built here, since the registry is handed the addresses of the Build functions.
 */
#include "game/GameSetup.h"
#include "services/ui/UpdateOffer.h"

#include "audio/AudioStartup.h"
#include "engine/runtime/Runtime.h"
#include "foundation/FoundationStartup.h"
#include "foundation/FoundationTemplates.h"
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
#include "services/ServicesStartup.h"
#include "ui/UiStartup.h"
#include "ui/UiTemplates.h"

void SetUpGame(Engine::Runtime& runtime) {
  // These three resets are static calls that no runtime passes through, so a new Engine::Runtime
  // object alone is not shown to them. They come before the registrations, which therefore start
  // after the old state has been reset.
  AppData::ResetInstance();
  MapSlide::ResetFirstOpen();
  Borders::ResetInstance();
  // The shared TOLM layers register first, beginning with the foundation, and the game's own ads
  // and shell templates come last. Until localization installs its provider, TextLookup answers
  // with English and the caller's default text.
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
  RegisterShellTemplates();
  // Each scene is registered under its own kName together with its Build function. A new scene
  // needs its header included above and a line here before the registry can find it by name.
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
