/*
 * Each function starts a tween through Tweens::To, giving it the component as target, a getter, a
 * setter, the end value and the duration. The lambdas hold a reference to the component, not a
 * copy, so it has to be alive whenever they run. Fade writes just the alpha, while ToColor writes
 * the whole colour, alpha included; run together on one component, both would write the same
 * alpha.
 */
#include "engine/tween_targets/ComponentTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {

TweenHandle ComponentTweens::Fade(SpriteRenderer& s, float alpha, float duration) {
  return Tweens::To(
      s, [&s] { return s.color.a; }, [&s](float a) { s.color.a = a; }, alpha, duration);
}

TweenHandle ComponentTweens::Fade(Graphic& g, float alpha, float duration) {
  return Tweens::To(
      g, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, alpha, duration);
}

TweenHandle ComponentTweens::Fade(CanvasGroup& group, float alpha, float duration) {
  return Tweens::To(
      group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha,
      duration);
}

TweenHandle ComponentTweens::ToColor(SpriteRenderer& s, Color color, float duration) {
  return Tweens::To(
      s, [&s] { return s.color; }, [&s](Color c) { s.color = c; }, color, duration);
}

TweenHandle ComponentTweens::ToColor(Graphic& g, Color color, float duration) {
  return Tweens::To(
      g, [&g] { return g.color; }, [&g](Color c) { g.color = c; }, color, duration);
}

// Goes through the accessors rather than a field: SetFillAmount clamps to 0..1, so a tweened value
// of 1.2 is stored as 1.
TweenHandle ComponentTweens::Fill(Image& image, float amount, float duration) {
  return Tweens::To(
      image, [&image] { return image.FillAmount(); }, [&image](float a) { image.SetFillAmount(a); },
      amount, duration);
}

TweenHandle ComponentTweens::OrthoSize(Camera& camera, float size, float duration) {
  return Tweens::To(
      camera, [&camera] { return camera.orthographic_size; },
      [&camera](float s) { camera.orthographic_size = s; }, size, duration);
}

}  // namespace Engine
