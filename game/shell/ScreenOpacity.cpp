/*
 * Dims the screen with one picture, using its active flag to block and its alpha to darken. The
 * two are separate, so darkening activates the picture before the fade, and clearing deactivates
 * it only after the fade.
 */
#include "game/shell/ScreenOpacity.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void ScreenOpacity::Awake() {
  // Checked before Publish, so when a second dimmer throws, the first remains the published
  // instance.
  if (ScreenOpacity* other = GetInstance(); other && other != this)
    throw std::runtime_error("multiple screenOpacity");
  Publish(*this);
}

void ScreenOpacity::BlockScreen() {
  if (screenOpacity) screenOpacity->Owner().SetActive(true);
}

void ScreenOpacity::UnblockScreen() {
  if (screenOpacity) screenOpacity->Owner().SetActive(false);
}

void ScreenOpacity::SetBlocked(bool block) {
  ScreenOpacity* dimmer = GetInstance();
  if (!dimmer) return;
  if (block)
    dimmer->BlockScreen();
  else
    dimmer->UnblockScreen();
}

bool ScreenOpacity::IsBlocked() const {
  return screenOpacity && screenOpacity->Owner().ActiveSelf();
}

Engine::TweenHandle ScreenOpacity::MakeSmoothDarker(float opacity, float duration) {
  BlockScreen();
  return FadeTo(opacity, duration);
}

void ScreenOpacity::MakeSmoothNormal(float duration) {
  FadeTo(0, duration).OnComplete([this] { UnblockScreen(); });
}

// Tweens alpha alone, leaving the tint as it is; without a picture the handle is empty.
Engine::TweenHandle ScreenOpacity::FadeTo(float opacity, float duration) {
  if (!screenOpacity) return {};
  Engine::Image& picture = *screenOpacity;
  return Engine::Tweens::To(
      picture, [&picture] { return picture.color.a; },
      [&picture](float alpha) { picture.color.a = alpha; }, opacity, duration);
}
