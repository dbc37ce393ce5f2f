#include "game/shell/LevelPause.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PauseManager.h"

namespace {

using PauseHandler = TOLM::SafeEvent<bool>::Handler;

}  // namespace

bool LevelPause::Paused() {
  return TOLM::PauseManager::IsPaused() || Engine::Time::TimeScale() <= 0;
}

void LevelPause::Awake() {
  controls_ = GetComponent<Engine::CanvasGroup>();
  if (!controls_) controls_ = &Owner().AddComponent<Engine::CanvasGroup>();
}

// The pause event turns the controls off at once, before a tap of the same frame is handled.
void LevelPause::OnEnable() {
  TOLM::PauseManager::OnPause(PauseHandler::Bind(this, &LevelPause::Follow));
  Follow(Paused());
}

void LevelPause::OnDisable() {
  TOLM::PauseManager::OnPause(PauseHandler::Bind(this, &LevelPause::Follow), false);
}

// A time scale set to 0 without the pause manager is followed from the next frame.
void LevelPause::Update() {
  Follow(Paused());
}

void LevelPause::Follow(bool paused) {
  if (controls_) controls_->interactable = !paused;
}
