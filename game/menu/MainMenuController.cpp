#include "game/menu/MainMenuController.h"

#include "game/map/MusicLoop.h"

void MainMenuController::Start() {
  if (flumo) flumo->SetTrigger("watchHerself");
  PlayMusic();
}

void MainMenuController::PlayMusic() {
  MusicLoop::PlayRandom();
}
