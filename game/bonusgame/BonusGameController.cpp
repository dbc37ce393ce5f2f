/*
 * Runs the gym session from the greeting to the end panel as a chain of routines. Intro blocks the
 * screen and registers EndGame with the timer; StartGame then unblocks the screen and starts the
 * clock. A finished machine calls SwitchCurrentGameScene, and Switch activates the next one behind
 * a fade. Once EndGame sets over_, a late StartGame, switch request or encouragement does nothing.
 */
#include "game/bonusgame/BonusGameController.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animator.h"
#include "engine/format/NumberText.h"
#include "engine/format/Random.h"
#include "engine/log/Log.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/FunEffects.h"
#include "game/shell/ScreenOpacity.h"
#include "game/shell/TrainerController.h"

namespace {

using Scenes = BonusGameController::BonusGameScenes;

constexpr std::array<const char*, 4> kSwitchLines{"hp-40", "hp-41", "hp-42", "hp-43"};

// A draw in [0, 4]: each whole unit picks a line, and 4 itself the last one.
const char* SwitchLine(float draw) {
  const auto index = static_cast<std::size_t>(draw);
  return kSwitchLines[std::min(index, kSwitchLines.size() - 1)];
}

TrainerController* Trainer() {
  return TrainerController::GetInstance();
}

ScreenOpacity* Dimmer() {
  return ScreenOpacity::GetInstance();
}

void AllowEncouragement(bool allow) {
  if (FunEffects* fun = FunEffects::GetInstance()) fun->isPossibleFunEffects = allow;
}

}  // namespace

void BonusGameController::Awake() {
  Publish(*this);
  if (hero) {
    heroAnimator_ = hero->GetComponentInChildren<Engine::Animator>(true);
    // Kept before a machine's Start moves him, because ResetHeroPosition brings him back here.
    heroStartingPos_ = hero->GetTransform().Position();
  }
}

void BonusGameController::Start() {
  Engine::StartRoutine(*this, Intro());
}

void BonusGameController::OnDestroy() {
  // Takes back the handler Intro registered, so that the timer does not call a destroyed
  // controller.
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler(), false);
}

Engine::Routine BonusGameController::Intro() {
  co_yield Engine::Wait::Seconds(INTRO_DELAY);
  const float greeting = Trainer() ? Trainer()->Say("hp-37", false) : 0;
  if (ScreenOpacity* dimmer = Dimmer()) dimmer->BlockScreen();
  if (GameTimer* timer = GameTimer::GetInstance()) timer->OnGameEnded(TimerHandler());
  // A greeting value of 2 gives a wait of 2.5 s; with no trainer or a negative value only the 0.5
  // s tail remains.
  co_yield Engine::Wait::Seconds(std::max(greeting, 0.0f) + GREETING_TAIL);
  StartGame();
}

void BonusGameController::StartGame() {
  if (over_) return;
  if (ScreenOpacity* dimmer = Dimmer()) dimmer->UnblockScreen();
  Engine::StartRoutine(*this, Greeting());
  gameStarted = true;
  if (GameTimer* timer = GameTimer::GetInstance()) timer->StartTimer();
}

Engine::Routine BonusGameController::Greeting() {
  if (Trainer()) Trainer()->Say("hp-38", false);
  co_yield Engine::Wait::Seconds(SECOND_LINE_DELAY);
  if (Trainer()) Trainer()->Say("hp-39", false);
  co_yield Engine::Wait::Seconds(ENCOURAGEMENT_DELAY);
  // The game may have ended during the two waits, 7.5 s together. EndGame has then turned
  // encouragement off, and it must stay off.
  if (!over_) AllowEncouragement(true);
}

bool BonusGameController::AddsTime(BonusGameScenes scene) {
  // A full run passes each of these once, so it gains 3 * 20 = 60 s.
  return scene == Scenes::PRESS_LEGS || scene == Scenes::BICEPS || scene == Scenes::RUN_DEVICE;
}

void BonusGameController::SwitchCurrentGameScene(BonusGameScenes scene, float delay) {
  if (over_) return;
  if (AddsTime(scene))
    if (GameTimer* timer = GameTimer::GetInstance()) timer->AddTime(BONUS_TIME);
  if (ScreenOpacity* dimmer = Dimmer()) dimmer->BlockScreen();
  const float draw = Engine::Random::Range(0.0f, 4.0f);
  Engine::Log::Info("BonusGame: switch line " + Engine::NumberText::Format(draw));
  if (Trainer()) Trainer()->WhistleAndSayPhraseAfter(SwitchLine(draw));
  switching_ = true;
  switch_ = Engine::StartRoutine(*this, Switch(scene, delay));
}

// The finished machine has switched itself off; the next one starts behind the black screen.
Engine::Routine BonusGameController::Switch(BonusGameScenes scene, float delay) {
  // With a delay of 2 the machine wakes 3 s after the request, once the fade to black is over, and
  // switching_ clears after 2 + 1 + 1 + 2 = 6 s.
  co_yield Engine::Wait::Seconds(delay);
  if (ScreenOpacity* dimmer = Dimmer()) dimmer->MakeSmoothDarker(1, FADE_TO_BLACK);
  co_yield Engine::Wait::Seconds(FADE_TO_BLACK);
  current_ = scene;
  if (const auto& machine = gameScenes[static_cast<std::size_t>(scene)]) machine->SetActive(true);
  co_yield Engine::Wait::Seconds(BLACK_HOLD);
  if (ScreenOpacity* dimmer = Dimmer()) dimmer->MakeSmoothNormal(FADE_BACK);
  co_yield Engine::Wait::Seconds(FADE_BACK);
  switching_ = false;
}

void BonusGameController::EndGame() {
  if (over_) return;
  // Also makes GymMachine::Ready false, so input on the running machine stops counting during the
  // 2.5 s before the panel.
  over_ = true;
  // A switch under way would light the screen again behind the panel.
  if (switch_) Engine::StopRoutine(switch_);
  switching_ = false;
  AllowEncouragement(false);
  if (ScreenOpacity* dimmer = Dimmer()) dimmer->BlockScreen();
  if (Trainer()) Trainer()->Whistle();
  Engine::StartRoutine(*this, ShowPanelLater());
}

Engine::Routine BonusGameController::ShowPanelLater() {
  co_yield Engine::Wait::Seconds(PANEL_DELAY);
  if (EndGamePanel* panel = EndGamePanel::GetInstance()) panel->Show();
}

void BonusGameController::HeroSetTrigger(const std::string& trigger) {
  if (heroAnimator_) heroAnimator_->SetTrigger(trigger);
}

void BonusGameController::SetHeroPosition(Engine::Vector3 position) {
  if (hero) hero->GetTransform().SetPosition(position);
}

void BonusGameController::ResetHeroPosition() {
  SetHeroPosition(heroStartingPos_);
}
