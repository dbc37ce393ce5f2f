#include "game/scenes/InitScene.h"

#include "engine/core/SceneObject.h"

void InitScene::Build() { Engine::SceneObject::Create("InitScene Root"); }
