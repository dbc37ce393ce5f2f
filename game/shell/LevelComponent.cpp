/*
 * Skips a component's step while paused; subclasses override LevelUpdate, since Update is final.
 */
#include "game/shell/LevelComponent.h"

#include "game/shell/LevelPause.h"

void LevelComponent::Update() {
  if (!LevelPause::Paused()) LevelUpdate();
}
