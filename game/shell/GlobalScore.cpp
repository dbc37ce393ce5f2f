/*
 * Drives one pooled label: Effects sets its number and calls Move, the label rises, and Land
 * returns it to the pool and pays the number into Score. The counter therefore grows at the end of
 * the flight, not when the award is made.
 */
#include "game/shell/GlobalScore.h"

#include <string>

#include "audio/AudioController.h"
#include "audio/SoundLookup.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/Effects.h"
#include "game/shell/Score.h"

int GlobalScore::neededSortingLayer = START_SORTING_LAYER;

namespace {

constexpr int kLastSortingLayer = -10;
constexpr float kOzkiVolume = 0.2f;
constexpr const char* kOzki = "Ozki";

}  // namespace

void GlobalScore::Awake() {
  TOLM::Audio::SoundLookup::Prepare(kOzki);
  text_ = GetComponent<Engine::TextLabel>();
  if (GetTransform().ChildCount() > 0)
    background_ = GetTransform().GetChild(0)->Owner().GetComponent<Engine::SpriteRenderer>();
}

void GlobalScore::Start() {
  if (text_) text_->SetSortingLayer("UI");
  if (background_) background_->order = neededSortingLayer + 1;
  if (text_) text_->order = neededSortingLayer + 2;
  // Each label takes two orders, its text just above its own background. From -150 the first label
  // gets -149 and -148, the next -147 and -146; after 70 labels the base reaches -10 and wraps to
  // the start.
  neededSortingLayer += 2;
  if (neededSortingLayer >= kLastSortingLayer) neededSortingLayer = START_SORTING_LAYER;
}

void GlobalScore::SetScore(int score) {
  score_ = score;
  if (text_) text_->text = "+" + std::to_string(score);
}

void GlobalScore::Move() {
  TOLM::Audio::AudioController::PlaySound(kOzki, TOLM::Audio::StreamGroup::FX, kOzkiVolume, false);
  Engine::Transform& transform = GetTransform();
  Engine::TransformTweens::Move(
      transform, transform.Position() + Engine::Vector3{0, MOVE_HEIGHT, 0}, MOVE_DURATION)
      .OnComplete([this] { Land(); });
}

void GlobalScore::Land() {
  if (Effects* effects = Effects::GetInstance()) effects->DespawnText(Owner());
  if (Score* counter = Score::GetInstance()) counter->IncreaseScore(score_);
}
