#include "game/GameSetup.h"

#include "engine/runtime/Runtime.h"
#include "foundation/FoundationStartup.h"
#include "foundation/FoundationTemplates.h"
#include "game/progress/AppData.h"
#include "game/scenes/InitScene.h"

void SetUpGame(Engine::Runtime& runtime) {
  AppData::ResetInstance();
  TOLM::RegisterFoundationStartup();
  TOLM::RegisterFoundationTemplates();
  runtime.Scenes().Register(InitScene::kName, &InitScene::Build);
}
