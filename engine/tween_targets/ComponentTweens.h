#pragma once
#include "engine/core/Color.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;

// Tweens of the visible components: fades and colours of sprites, UI graphics (images, texts)
// and opacity groups, image fills and camera sizes. The component is the tween's target.
class ComponentTweens {
 public:
  static TweenHandle Fade(SpriteRenderer& sprite, float alpha, float duration);
  static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
  static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
  static TweenHandle ToColor(SpriteRenderer& sprite, Color color, float duration);
  static TweenHandle ToColor(Graphic& graphic, Color color, float duration);
  static TweenHandle Fill(Image& image, float amount, float duration);
  static TweenHandle OrthoSize(Camera& camera, float size, float duration);
};

}  // namespace Engine
