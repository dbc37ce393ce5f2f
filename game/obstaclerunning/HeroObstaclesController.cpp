/*
 * Runs the hero's jump and his stumble over obstacles as routines spread over frames. A jump
 * changes only his height. A hit stops the world through ImitateRunning, then Fall sets it running
 * again after a pause while Blink fades the obstacle out and back. Neither a jump nor a hit is
 * accepted while the world is not running.
 */
#include "game/obstaclerunning/HeroObstaclesController.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/ComponentTweens.h"
#include "game/obstaclerunning/ImitateRunning.h"
#include "game/shell/LevelPause.h"

namespace {

// Opacity and seconds of each step of an obstacle's blink; it is gone for a while, then back.
struct BlinkStep {
  float alpha;
  float duration;
};
// The steps add up to 1.8 seconds; with the hold of 4 and the return of 0.45 a blink lasts 6.25.
constexpr BlinkStep kBlink[] = {
    {0.2f, 0.3f}, {0.8f, 0.45f}, {0.2f, 0.3f}, {0.8f, 0.45f}, {0, 0.3f}};
constexpr float kBlinkHold = 4;
constexpr float kBlinkBack = 0.45f;

bool IsObstacle(const ImitateRunning& world, const Engine::SceneObject& object) {
  const auto& all = world.Obstacles();
  // Compares addresses, so only a listed object itself matches, not a child of it.
  return std::any_of(all.begin(), all.end(), [&](const auto& o) { return o.Get() == &object; });
}

}  // namespace

void HeroObstaclesController::Awake() {
  Publish(*this);
}

void HeroObstaclesController::Start() {
  animator_ = GetComponent<Engine::Animator>();
  if (animator_) animator_->SetBool("isRunning", true);
  // The height of the road, to which each jump returns.
  startingPosY_ = Y();
}

float HeroObstaclesController::Y() const {
  return GetTransform().Position().y;
}

void HeroObstaclesController::SetY(float y) {
  Engine::Vector3 at = GetTransform().Position();
  at.y = y;
  GetTransform().SetPosition(at);
}

void HeroObstaclesController::Jump() {
  const ImitateRunning* world = ImitateRunning::GetInstance();
  // isJumping_ stays set until landing, so a second jump cannot start in the air.
  if (isJumping_ || LevelPause::Paused() || !world || !world->isRunning) return;
  Engine::StartRoutine(*this, JumpRoutine());
}

Engine::Routine HeroObstaclesController::JumpRoutine() {
  if (animator_) animator_->SetTrigger("jump");
  if (ImitateRunning* world = ImitateRunning::GetInstance()) world->IncreaseJumpSpeed();
  const float peak = Y() + JUMP_HEIGHT;
  isJumping_ = true;
  // The height moves in whole steps, so the top may lie above the peak by less than one step. A
  // pause skips the step but still yields, which leaves him hanging until play goes on.
  while (Y() < peak) {
    if (!LevelPause::Paused()) SetY(Y() + RISE_PER_FRAME);
    co_yield Engine::Wait::NextFrame();
  }
  float fall = FALL_START;
  while (Y() > startingPosY_) {
    if (!LevelPause::Paused()) {
      SetY(Y() - fall);
      // Each frame drops him further than the last: FALL_START first, then FALL_GROWTH more each
      // time.
      fall += FALL_GROWTH;
    }
    co_yield Engine::Wait::NextFrame();
  }
  // The last step lands a little below the road; he stands on it again.
  SetY(startingPosY_);
  // Cleared only once he is back at road height, since the next jump measures its peak from where
  // he stands.
  isJumping_ = false;
}

void HeroObstaclesController::OnTriggerEnter2D(Engine::Collider2D& other) {
  ImitateRunning* world = ImitateRunning::GetInstance();
  if (!world || !world->isRunning || !IsObstacle(*world, other.Owner())) return;
  if (animator_) animator_->SetTrigger("fall");
  // The world is stopped before Fall begins, because Fall's last step starts it again.
  world->StopRunning();
  Engine::StartRoutine(*this, Fall());
  Blink(other.Owner());
}

Engine::Routine HeroObstaclesController::Fall() {
  co_yield Engine::Wait::Seconds(LAUGH_DELAY);
  TOLM::Audio::AudioController::PlaySound("Smex 1", TOLM::Audio::StreamGroup::FX, 1, false);
  // The laugh's delay is taken off, so the whole stop lasts STOP_DURATION.
  co_yield Engine::Wait::Seconds(STOP_DURATION - LAUGH_DELAY);
  // Fetched anew after the waits, as the world may be gone by then.
  if (ImitateRunning* world = ImitateRunning::GetInstance()) world->StartRunning();
}

void HeroObstaclesController::Blink(Engine::SceneObject& obstacle) {
  const Engine::Transform& parts = obstacle.GetTransform();
  // Handles the first two children at most and passes over those without a sprite. Each sprite
  // gets its own sequence, so the two parts blink together rather than in turn.
  for (int i = 0; i < std::min(parts.ChildCount(), 2); ++i) {
    auto* sprite = parts.GetChild(i)->Owner().GetComponent<Engine::SpriteRenderer>();
    if (!sprite) continue;
    Engine::SequenceHandle blink = Engine::Tweens::Sequence();
    for (const BlinkStep step : kBlink)
      blink.Append(Engine::ComponentTweens::Fade(*sprite, step.alpha, step.duration));
    blink.AppendInterval(kBlinkHold).Append(Engine::ComponentTweens::Fade(*sprite, 1, kBlinkBack));
  }
}
