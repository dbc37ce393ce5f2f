#include "game/scenes/InitScene.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

// A black screen while start-up switches to the first scene.
void InitScene::Build() {
  auto& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
  camera.background = Engine::Color::Black();
  camera.GetTransform().SetLocalPosition({0, 0, -10});
}
