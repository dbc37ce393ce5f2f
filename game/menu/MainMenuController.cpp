/*
 * Fires Flumo's trigger when an animator is set, then starts the music.
 */
#include "game/menu/MainMenuController.h"

#include "game/common/MusicLoop.h"

void MainMenuController::Start() {
  if (flumo) flumo->SetTrigger("watchHerself");
  PlayMusic();
}

void MainMenuController::PlayMusic() {
  MusicLoop::PlayRandom();
}
