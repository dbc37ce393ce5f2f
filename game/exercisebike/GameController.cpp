/*
 * Runs the round from two pedal flags: a click counts only on the active pedal and then hands the
 * turn to the other, which forces the strokes to alternate. Accepted strokes drive Flumo's
 * animation and the score, until the timer's end stops the clicks and brings up the panel.
 */
#include "game/exercisebike/GameController.h"

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "game/indicators/PedalController.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/LevelPause.h"
#include "game/shell/Score.h"
#include "game/shell/TrainerController.h"

void GameController::Awake() {
  Publish(*this);
  if (hero) heroAnimator_ = hero->GetComponent<Engine::Animator>();
}

void GameController::Start() {
  if (pedals[RIGHT]) pedals[RIGHT]->TurnActive();
  if (pedals[LEFT]) pedals[LEFT]->TurnNotActive();
  Trigger("vehicleStart");
  if (GameTimer* timer = GameTimer::GetInstance()) {
    timer->StartTimer();
    timer->OnGameEnded(TimerHandler());
  }
  Engine::StartRoutine(*this, Lines());
}

// Start's handler is bound again to the same object and method to unhook it, so the timer does not
// call a destroyed controller.
void GameController::OnDestroy() {
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
}

// The second line comes 7 s after the start, 3 + 4. The trainer is looked up again because he may
// have gone during the wait.
Engine::Routine GameController::Lines() {
  co_yield Engine::Wait::Seconds(FIRST_LINE_DELAY);
  TrainerController* trainer = TrainerController::GetInstance();
  if (trainer) trainer->Say("hp-14", false);
  co_yield Engine::Wait::Seconds(SECOND_LINE_DELAY);
  if ((trainer = TrainerController::GetInstance())) trainer->Say("hp-15", false);
}

void GameController::ClickLeftPedal() {
  Click(LEFT, "vehicleLeft");
}

void GameController::ClickRightPedal() {
  Click(RIGHT, "vehicleRight");
}

void GameController::Click(int pedal, const char* trigger) {
  // 1 - pedal picks the other side: 0 gives 1 and 1 gives 0.
  PedalController* pressed = pedals[pedal].Get();
  PedalController* other = pedals[1 - pedal].Get();
  if (gameEnded_ || LevelPause::Paused() || !isPossibleClicking_ || !pressed ||
      !pressed->IsActive())
    return;
  pressed->TurnNotActive();
  if (other) other->TurnActive();
  Trigger(trigger);
  PedalStroke();
}

void GameController::PedalStroke() {
  ++count_;
  // Stroke 1 pays nothing, stroke 2 completes the turn and pays 110.
  if (count_ % 2 != 0) return;
  if (TrainerController* trainer = TrainerController::GetInstance()) trainer->Whistle();
  if (Score* score = Score::GetInstance()) score->ScoreAnimation(TURN_AWARD);
}

void GameController::EndExersizeBike() {
  // A repeated call must not start a second panel routine.
  if (gameEnded_) return;
  Trigger("vehicleStop");
  gameEnded_ = true;
  Engine::StartRoutine(*this, ShowPanelLater());
}

Engine::Routine GameController::ShowPanelLater() {
  co_yield Engine::Wait::Seconds(PANEL_DELAY);
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
}

void GameController::Trigger(const char* name) {
  if (heroAnimator_) heroAnimator_->SetTrigger(name);
}
