/*
 * Passes the bar's state to the published hero: half full gives speed 1 + 1.5 * 0.5 = 1.75.
 */
#include "game/indicators/BarIndicator.h"

#include "game/indicators/PullUpHero.h"

void BarIndicator::OnCompleteEvent() {
  if (PullUpHero* hero = PullUpHero::GetInstance()) {
    // Filling up has just set the speed to 2.5.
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
