#pragma once
#include "engine/time/Time.h"
#include "ui/PauseManager.h"

// The one pause test of kick boxing: per-frame steps and the player's hits stand still while
// the game is paused.
inline bool LevelFrozen() {
  return TOLM::PauseManager::IsPaused() || Engine::Time::TimeScale() == 0;
}
