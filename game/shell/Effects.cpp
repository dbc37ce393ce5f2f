/*
 * Recycles a fixed set of label objects between a free queue and an in-use list. Awake fills the
 * queue, SpawnText takes the front label and sends it flying, and GlobalScore hands it back
 * through DespawnText when it lands.
 */
#include "game/shell/Effects.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/log/Log.h"
#include "game/shell/GlobalScore.h"

namespace {

constexpr float kSpawnHeight = 0.4f;

}  // namespace

void Effects::Awake() {
  Publish(*this);
  textInPoolInUse_.reserve(POOL_SIZE);
  for (int i = 0; i < POOL_SIZE; ++i) {
    Engine::SceneObject* label = Engine::Resources::Instantiate(labelTemplate, &GetTransform());
    if (!label) {
      Engine::Log::Warning("Effects: no label template " + labelTemplate);
      return;
    }
    label->SetActive(false);
    textInPoolActive_.emplace_back(label);
  }
}

// Labels destroyed while waiting leave empty references, which are dropped from the front before
// one is taken.
void Effects::SpawnText(int scoreIncrease) {
  while (!textInPoolActive_.empty() && !textInPoolActive_.front()) textInPoolActive_.pop_front();
  if (textInPoolActive_.empty()) return;
  Engine::SceneObject& label = *textInPoolActive_.front();
  textInPoolActive_.pop_front();
  const Engine::Vector3 origin =
      textSpawnPos ? textSpawnPos->Position() : GetTransform().Position();
  label.GetTransform().SetPosition(origin + Engine::Vector3{0, kSpawnHeight, 0});
  label.SetActive(true);
  textInPoolInUse_.emplace_back(&label);
  GlobalScore* floating = label.GetComponent<GlobalScore>();
  // The number goes in before Move, because the landing adds that stored number to the counter.
  floating->SetScore(scoreIncrease);
  floating->Move();
}

void Effects::DespawnText(Engine::SceneObject& label) {
  label.SetActive(false);
  std::erase(textInPoolInUse_, Engine::Ref<Engine::SceneObject>(&label));
  textInPoolActive_.emplace_back(&label);
}
