#include "game/GameSetup.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/InitScene.h"

void RegisterGameScenes(Engine::SceneManager& scenes) {
  scenes.Register(InitScene::kName, &InitScene::Build);
}
