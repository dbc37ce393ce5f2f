/*
 * Moves a value towards its target by speed times frame time on each Step. Numbers travel in the x
 * component of the same vectors that vector moves use. Step reports the new value, and once the
 * target is reached it runs the completion calls and returns false.
 */
#include "foundation/DoSmoothInstruction.h"

#include <cmath>

#include "engine/time/Time.h"

namespace TOLM {

DoSmoothInstruction::DoSmoothInstruction(float start, float end, float duration,
                                         std::function<void(float)> change)
    : current(duration > 0 ? start : end, 0, 0),
      target(end, 0, 0),
      change_float_(std::move(change)) {
  // The speed is fixed here: 2 to 10 in 4 seconds gives 2 units per second. Without a positive
  // duration it stays 0 and the value starts at its end.
  if (duration > 0) multiplier = std::fabs(end - start) / duration;
}

DoSmoothInstruction::DoSmoothInstruction(Engine::Vector3 start, Engine::Vector3 end, float duration,
                                         std::function<void(Engine::Vector3)> change)
    : current(duration > 0 ? start : end),
      target(end),
      likeVector(true),
      change_vector_(std::move(change)) {
  if (duration > 0) multiplier = (end - start).Length() / duration;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled) {
  unscaledTime = unscaled;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(std::function<void()> call) {
  complete_.push_back(std::move(call));
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  // The distance is the same both ways, so the speed still fits.
  std::swap(current, target);
  return *this;
}

void DoSmoothInstruction::Move() {
  if (multiplier == 0) return;
  const float dt = unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
  const float allowed = dt * multiplier;
  if (likeVector) {
    const Engine::Vector3 left = target - current;
    const float distance = left.Length();
    // Snapping to the target prevents overshoot, and the zero test keeps the division valid.
    current = distance <= allowed || distance == 0 ? target : current + left / distance * allowed;
    return;
  }
  const float left = target.x - current.x;
  // With 3 left downwards and 0.5 allowed, copysign gives a move of -0.5.
  current.x = std::fabs(left) <= allowed ? target.x : current.x + std::copysign(allowed, left);
}

bool DoSmoothInstruction::Step() {
  Move();
  if (change_float_) change_float_(current.x);
  if (change_vector_) change_vector_(current);
  // The change callbacks have run by now, so the last value is reported before completion.
  if (!Engine::Vector3::Approximately(current, target)) return true;
  for (auto& call : complete_)
    if (call) call();
  return false;
}

}  // namespace TOLM
