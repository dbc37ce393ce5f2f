/*
 * Builds tweens over a transform's properties by pairing a getter lambda with a setter lambda and
 * passing both to Tweens, with the transform as the target. The lambdas hold the transform by
 * reference, so each read and write goes to the live object, and that object has to exist whenever
 * one of them runs. Rotations take one more step, which flags the new tween before its handle is
 * returned.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenRegistry.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

// The lambda's reference binds to the transform itself and not to the parameter, so it stays valid
// after this function returns.
auto Position(Transform& t) {
  return [&t] { return t.Position(); };
}
auto SetPosition(Transform& t) {
  return [&t](Vector3 p) { t.SetPosition(p); };
}
auto LocalScale(Transform& t) {
  return [&t] { return t.LocalScale(); };
}
auto SetLocalScale(Transform& t) {
  return [&t](Vector3 s) { t.SetLocalScale(s); };
}

// Sets the flag on the tween just created; if the handle no longer resolves, it is returned with
// nothing changed.
TweenHandle ShortestTurn(TweenHandle handle) {
  if (TweenCore* core = TweenRegistry::Instance().Core(handle.Slot()))
    core->flags |= TweenFlag::kNearestTurn;
  return handle;
}

}  // namespace

TweenHandle TransformTweens::Move(Transform& t, Vector3 end, float duration) {
  return Tweens::To(t, Position(t), SetPosition(t), end, duration);
}

TweenHandle TransformTweens::MoveX(Transform& t, float end, float duration) {
  return Tweens::To(
      t, [&t] { return t.Position().x; },
      [&t](float x) {
        // Reads the position afresh at each step and replaces only x, so another tween or other
        // code can move y and z meanwhile.
        Vector3 p = t.Position();
        p.x = x;
        t.SetPosition(p);
      },
      end, duration);
}

TweenHandle TransformTweens::MoveY(Transform& t, float end, float duration) {
  return Tweens::To(
      t, [&t] { return t.Position().y; },
      [&t](float y) {
        Vector3 p = t.Position();
        p.y = y;
        t.SetPosition(p);
      },
      end, duration);
}

TweenHandle TransformTweens::LocalMove(Transform& t, Vector3 end, float duration) {
  return Tweens::To(
      t, [&t] { return t.LocalPosition(); }, [&t](Vector3 p) { t.SetLocalPosition(p); }, end,
      duration);
}

TweenHandle TransformTweens::Scale(Transform& t, Vector3 end, float duration) {
  return Tweens::To(t, LocalScale(t), SetLocalScale(t), end, duration);
}

TweenHandle TransformTweens::Rotate(Transform& t, Vector3 end, float duration) {
  return ShortestTurn(Tweens::To(
      t, [&t] { return t.EulerAngles(); }, [&t](Vector3 e) { t.SetEulerAngles(e); }, end,
      duration));
}

TweenHandle TransformTweens::LocalRotate(Transform& t, Vector3 end, float duration) {
  return ShortestTurn(Tweens::To(
      t, [&t] { return t.LocalEulerAngles(); }, [&t](Vector3 e) { t.SetLocalEulerAngles(e); }, end,
      duration));
}

TweenHandle TransformTweens::PunchScale(Transform& t, Vector3 direction, float duration,
                                        int vibrato, float elasticity) {
  return Tweens::Punch(t, LocalScale(t), SetLocalScale(t), direction, duration, vibrato,
                       elasticity);
}

TweenHandle TransformTweens::ShakePosition(Transform& t, float duration, Vector3 strength,
                                           int vibrato, float randomness, bool snap,
                                           bool fade_out) {
  return Tweens::Shake(t, Position(t), SetPosition(t), duration, strength, vibrato, randomness,
                       snap, fade_out);
}

}  // namespace Engine
