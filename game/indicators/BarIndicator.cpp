#include "game/indicators/BarIndicator.h"

#include "engine/time/Time.h"
#include "game/indicators/PullUpHero.h"

// The drain is a per-frame step: a paused game keeps its bar.
void BarIndicator::Update() {
  if (Engine::Time::TimeScale() == 0) return;
  Indicator::Update();
}

void BarIndicator::OnCompleteEvent() {
  if (PullUpHero* hero = PullUpHero::GetInstance()) {
    hero->SetAnimationSpeed(1);
    hero->MakeHeroPullUpAnimaton();
  }
  DrainAndReopen();
}

void BarIndicator::OnValueChanged(float value) {
  if (gameEnded) return;
  if (PullUpHero* hero = PullUpHero::GetInstance())
    hero->SetAnimationSpeed(1 + SPEED_PER_FILL * value);
}
