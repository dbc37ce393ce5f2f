#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

// Tweens of a transform's placement. The transform is the target: kill them with
// Tweens::KillTarget(transform); they end silently when its object is destroyed.
class TransformTweens {
 public:
  static TweenHandle Move(Transform& transform, Vector3 end, float duration);
  static TweenHandle MoveX(Transform& transform, float end, float duration);
  static TweenHandle MoveY(Transform& transform, float end, float duration);
  static TweenHandle LocalMove(Transform& transform, Vector3 end, float duration);
  static TweenHandle Scale(Transform& transform, Vector3 end, float duration);
  // Euler angles in degrees; each angle turns the short way round to reach the given value.
  static TweenHandle Rotate(Transform& transform, Vector3 end, float duration);
  static TweenHandle LocalRotate(Transform& transform, Vector3 end, float duration);
  static TweenHandle PunchScale(Transform& transform, Vector3 direction, float duration,
                                int vibrato = 10, float elasticity = 1);
  static TweenHandle ShakePosition(Transform& transform, float duration, Vector3 strength,
                                   int vibrato = 10, float randomness = 90, bool snap = false,
                                   bool fade_out = true);
};

}  // namespace Engine
