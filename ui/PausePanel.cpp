/*
 * Opens and closes the panel on pause events, and turns the back key, a blocker click and
 * backgrounding into PauseManager calls. OnEnable matches the panel to the player's pause and then
 * subscribes. OnDisable unsubscribes before it lifts a pause, so the panel does not react to its
 * own change.
 */
#include "ui/PausePanel.h"

#include "ads/AdsInterop.h"
#include "foundation/ApplicationEventAgent.h"
#include "ui/KeyListener.h"
#include "ui/PauseManager.h"

namespace TOLM {

using ADS::Core::AdsInterop;

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  ShowPannel(PauseManager::IsGamePaused(), false);
  PauseManager::OnPause(PauseHandler());
  ApplicationEventAgent::OnPause(BackgroundHandler());
  if (show_on_esc) KeyListener::AddKey(Engine::KeyCode::Back, KeyHandler());
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  PauseManager::OnPause(PauseHandler(), false);
  ApplicationEventAgent::OnPause(BackgroundHandler(), false);
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  // Only the handler goes; the key stays watched for other subscribers.
  if (show_on_esc) KeyListener::OnKeyPressed(KeyHandler(), false);
}

void PausePanel::OnBlockerClick() {
  PauseManager::SetPause(false);
}

void PausePanel::OnBackKey() {
  PauseManager::TogglePause();
}

void PausePanel::PauseChanged(bool paused) {
  if (AdsInterop::IsFullScreenAdShown()) return;
  ShowPannel(paused, true);
}

void PausePanel::KeyPressed(Engine::KeyCode key) {
  // The key is compared first, so other keys are not marked as taken.
  if (key != Engine::KeyCode::Back || !KeyListener::TakePress(key)) return;
  if (!DialoguePanel::BackToTopmost()) PauseManager::TogglePause();
}

void PausePanel::ApplicationPaused(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

}  // namespace TOLM
