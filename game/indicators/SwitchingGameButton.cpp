/*
 * Pairs a flag that changes at once with a tint that takes half a second, so a press is judged by
 * the flag even while the old colour still shows.
 */
#include "game/indicators/SwitchingGameButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void SwitchingGameButton::Awake() {
  image_ = GetComponent<Engine::Image>();
  // Read before the first tint, or ResetToDefault would return to green or red.
  if (image_) startingColor_ = image_->color;
}

void SwitchingGameButton::TurnActive() {
  TintTo({0, 1, 0, 1});
  isActive_ = true;
}

void SwitchingGameButton::TurnNotActive() {
  TintTo({1, 0, 0, 1});
  isActive_ = false;
}

void SwitchingGameButton::ResetToDefault() {
  TintTo(startingColor_);
  isActive_ = false;
}

// The newest colour wins: a change still under way is dropped.
void SwitchingGameButton::TintTo(Engine::Color color) {
  if (!image_) return;
  Engine::Image& picture = *image_;
  Engine::Tweens::KillTarget(picture);
  Engine::Tweens::To(
      picture, [&picture] { return picture.color; },
      [&picture](Engine::Color c) { picture.color = c; }, color, COLOR_DURATION);
}
