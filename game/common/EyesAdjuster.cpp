/*
 * Runs two endless routines on a character's eyes: one moves the pupils towards a target, the
 * other swaps the eyelid sprites for a blink. Start launches them through LookAtStart; LookAtStop
 * ends them and recentres the pupils. TakeRigParts looks the parts up by name, and a part that is
 * not found stays null and is skipped by the steps that would use it.
 */
#include "game/common/EyesAdjuster.h"

namespace {

// A vector within the radius is kept as it is; a longer one is cut back to the rim in the same
// direction. With a radius of 1, (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0).
Engine::Vector3 Clamped(Engine::Vector3 v, float radius) {
  const float length = v.Length();
  return length > radius && length > 0 ? v * (radius / length) : v;
}

Engine::Transform* Part(Engine::Transform& rig, const char* name) {
  return rig.Find(name);
}

Engine::SpriteRenderer* Lids(Engine::Transform& rig, const char* name) {
  Engine::Transform* part = rig.Find(name);
  return part ? part->Owner().GetComponent<Engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void EyesAdjuster::TakeRigParts(Engine::Transform& rig) {
  rightEye = Part(rig, "eye_right");
  rightPupil = Part(rig, "pupil_right");
  leftEye = Part(rig, "eye_left");
  leftPupil = Part(rig, "pupil_left");
  adjustmentPoint = Part(rig, "eyelids_half");
  eyesHalfClosed = Lids(rig, "eyelids_half");
  eyesClosed = Lids(rig, "eyelids_closed");
}

void EyesAdjuster::Start() {
  LookAtStart();
}

void EyesAdjuster::LookAtStart() {
  // Stopping first turns a repeated call into a restart; otherwise two gaze or blink routines
  // would run side by side.
  LookAtStop();
  gaze_ = Engine::StartRoutine(*this, Gaze());
  if (canToBlink) blink_ = Engine::StartRoutine(*this, Blink());
}

void EyesAdjuster::LookAtStop() {
  // The first LookAtStart comes through here with empty handles, so StopRoutine has to accept
  // those.
  Engine::StopRoutine(gaze_);
  Engine::StopRoutine(blink_);
  gaze_ = {};
  blink_ = {};
  Centre(rightEye, rightPupil);
  Centre(leftEye, leftPupil);
}

Engine::Routine EyesAdjuster::Gaze() {
  while (true) {
    Follow();
    co_yield Engine::Wait::Seconds(GAZE_INTERVAL);
  }
}

void EyesAdjuster::Follow() {
  if (!target || !adjustmentPoint) return;
  // Both eyes share this one direction, so with equal radii the pupils move in parallel and do not
  // squint at a near target.
  direction = target->GetTransform().Position() - adjustmentPoint->Position();
  if (rightEye && rightPupil) {
    delta = Clamped(direction, rightBorderRadius);
    rightPupil->SetPosition(rightEye->Position() + delta);
  }
  if (leftEye && leftPupil) {
    delta = Clamped(direction, leftBorderRadius);
    leftPupil->SetPosition(leftEye->Position() + delta);
  }
}

Engine::Routine EyesAdjuster::Blink() {
  while (true) {
    // The wait comes first, so the eyes open the scene unblinking. With the default values a cycle
    // takes 5 + 0.04 + 0.04 = 5.08 seconds.
    co_yield Engine::Wait::Seconds(blinkingInterval);
    Show(eyesHalfClosed, true);
    co_yield Engine::Wait::Seconds(BLINK_STEP);
    Show(eyesHalfClosed, false);
    Show(eyesClosed, true);
    co_yield Engine::Wait::Seconds(BLINK_STEP);
    Show(eyesClosed, false);
  }
}

void EyesAdjuster::Centre(const Engine::Ref<Engine::Transform>& eye,
                          const Engine::Ref<Engine::Transform>& pupil) {
  if (eye && pupil) pupil->SetPosition(eye->Position());
}

void EyesAdjuster::Show(const Engine::Ref<Engine::SpriteRenderer>& lids, bool shown) {
  if (lids) lids->Owner().SetActive(shown);
}
