/*
 * Runs the hero's jump one step per frame: up to a peak fixed at take-off, down to the landing
 * height, then a call to the story holder. JumpSeconds replays the same steps in advance, so the
 * holder can time the ledge. JumpFrames and LevelUpdate must therefore change together.
 */
#include "game/cutscene2/SecCutSceneHero.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/cutscene2/SecondCutSceneEventHolder.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The frames from a jump to its landing, stepped as LevelUpdate steps them.
int JumpFrames() {
  // 23 rises of 0.09 reach 2.07, 10 falls of 0.11 bring him to 0.97, and one more frame notices
  // it: 34 frames, about 0.57 s at 60 updates a second.
  float y = 0;
  int frames = 0;
  const float peak = SecCutSceneHero::JUMP_HEIGHT;
  for (; y < peak; ++frames) y += SecCutSceneHero::RISE_STEP;
  for (; y > peak - SecCutSceneHero::LANDING_DROP; ++frames) y -= SecCutSceneHero::FALL_STEP;
  return frames + 1;  // and the frame that sees him down
}

}  // namespace

void SecCutSceneHero::Start() {
  animator = Owner().GetComponentInChildren<Engine::Animator>();
  if (animator) animator->SetBool("isRunning", true);
}

float SecCutSceneHero::JumpSeconds() {
  static const float seconds = static_cast<float>(JumpFrames()) * kFrame;
  return seconds;
}

void SecCutSceneHero::Jump() {
  if (isJumping) return;
  if (animator) animator->SetTrigger("jump_idle");
  peak_ = GetTransform().LocalPosition().y + JUMP_HEIGHT;
  isJumping = true;
  rising_ = true;
}

void SecCutSceneHero::LevelUpdate() {
  if (!isJumping) return;
  Engine::Transform& body = GetTransform();
  Engine::Vector3 at = body.LocalPosition();
  if (rising_ && at.y < peak_) {
    at.y += RISE_STEP;
    body.SetLocalPosition(at);
    return;
  }
  // Reached in the same frame that finds him at the peak, so the first fall step costs no extra
  // frame.
  rising_ = false;
  if (at.y > peak_ - LANDING_DROP) {
    at.y -= FALL_STEP;
    body.SetLocalPosition(at);
    return;
  }
  Land();
}

void SecCutSceneHero::Land() {
  isJumping = false;
  if (SecondCutSceneEventHolder* story = SecondCutSceneEventHolder::GetInstance())
    story->StopOnJump();
}
