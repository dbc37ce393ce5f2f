/*
 * Scrolls its object left by SPEED units a second whenever MoveBus::moving is set.
 */
#include "game/cutscene1/MoveBackground.h"

#include "engine/time/Time.h"
#include "game/cutscene1/MoveBus.h"

void MoveBackground::LevelUpdate() {
  if (MoveBus::moving) GetTransform().Translate({-SPEED * Engine::Time::DeltaTime(), 0, 0});
}
