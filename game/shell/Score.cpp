/*
 * Keeps the number shown on screen: an award goes to the floating label if the scene has an
 * Effects instance and is otherwise added at once.
 */
#include "game/shell/Score.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/progress/AppData.h"
#include "game/shell/Effects.h"

void Score::Awake() {
  Publish(*this);
  burntKkal_ = 0;
  Refresh();
}

void Score::ScoreAnimation(int burntKkal) {
  if (Effects* effects = Effects::GetInstance())
    effects->SpawnText(burntKkal);
  else
    IncreaseScore(burntKkal);  // a scene without floating labels still counts the award
}

void Score::Award(int burntKkal) {
  if (Score* score = GetInstance()) score->ScoreAnimation(burntKkal);
}

void Score::IncreaseScore(int burntKkal) {
  burntKkal_ += burntKkal;
  Refresh();
}

// Replaces the count instead of adding to it, so calling it twice is harmless.
void Score::SetEarnedGameScore() {
  burntKkal_ = AppData::GetInstance().GetBurntKkal();
  Refresh();
}

void Score::Refresh() {
  if (score) score->SetText(std::to_string(burntKkal_));
}
