/*
 * Keeps two flags, one for paused time and one for a pause the player asked for. SetPause updates
 * them, the time scale and a guard routine, then tells the subscribers. Advertisements and the
 * background state go through it without marking the pause as the player's. StaticAwake connects
 * these sources, and EndRun resets both flags.
 */
#include "ui/PauseManager.h"

#include "ads/AdsInterop.h"
#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"
#include "foundation/ApplicationEventAgent.h"
#include "foundation/AwakeStatic.h"
#include "foundation/RoutineHandler.h"

namespace TOLM {

using ADS::Core::AdsInterop;

SafeEvent<bool> PauseManager::pauseEvent;
bool PauseManager::paused_ = false;
bool PauseManager::game_paused_ = false;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Ui, "PauseManager",
                                               &PauseManager::EndRun};

void PauseManager::SetPause(bool pause, bool save_state) {
  // A call that repeats the current state stops here, so subscribers hear only real changes.
  if (pause == paused_) return;
  paused_ = pause;
  if (save_state) game_paused_ = pause;
  Engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
  if (pause) RoutineHandler::Start(UpdateTimeScale(), false);
  // Comes last, so handlers already see the new flags and time scale.
  pauseEvent.Invoke(pause);
}

void PauseManager::OnPause(SafeEvent<bool>::Handler handler, bool subscribe) {
  if (!subscribe) {
    pauseEvent -= handler;
    return;
  }
  pauseEvent += std::move(handler);
}

void PauseManager::StaticAwake() {
  AwakeStatic::Done(typeid(PauseManager));
  AdsInterop::OnInterstitialShown(&AdShown);
  AdsInterop::OnRewardedShown(&AdShown);
  AdsInterop::OnInterstitialClosed(&AdClosed);
  AdsInterop::OnRewardedClosed(&AdClosed);
  ApplicationEventAgent::OnPause(&ApplicationPaused);
}

void PauseManager::EndRun() {
  AdsInterop::OnInterstitialShown(&AdShown, false);
  AdsInterop::OnRewardedShown(&AdShown, false);
  AdsInterop::OnInterstitialClosed(&AdClosed, false);
  AdsInterop::OnRewardedClosed(&AdClosed, false);
  pauseEvent.Clear();
  paused_ = false;
  game_paused_ = false;
}

// Nothing else may restart game time during a pause: each fixed step stops it again.
Engine::Routine PauseManager::UpdateTimeScale() {
  const Engine::Wait fixed_delay = Engine::Wait::FixedStep();
  for (;;) {
    co_yield fixed_delay;
    // The routine ends itself at the first step that finds the pause over.
    if (!paused_) co_return;
    Engine::Time::SetTimeScale(0);
  }
}

void PauseManager::AdShown() {
  if (!game_paused_) SetPause(true, false);
}

void PauseManager::AdClosed() {
  if (!game_paused_) SetPause(false, false);
}

void PauseManager::ApplicationPaused(bool paused) {
  // While a full-screen advertisement is up, a return to the foreground must not restart game time
  // beneath it.
  if (game_paused_ || AdsInterop::IsFullScreenAdShown()) return;
  SetPause(paused, false);
}

}  // namespace TOLM
