#include "game/autoplay/SceneWatch.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "foundation/ServiceFade.h"
#include "scenes/SceneLoader.h"

std::string SceneWatch::ActiveScene() {
  return Engine::SceneManager::Current().ActiveScene().name;
}

// The fade screen swallows presses until it is switched off, a frame after it became clear.
bool SceneWatch::Idle() {
  const TOLM::ServiceFade* fade = TOLM::ServiceFade::agent;
  return !TOLM::SceneLoader::IsLoadingLevel() && TOLM::ServiceFade::CurrentAlpha() == 0 &&
         !(fade && fade->Owner().ActiveInHierarchy());
}

bool SceneWatch::SettledIn(const std::string& scene) {
  return ActiveScene() == scene && Idle();
}
