/*
 * Keeps an icon's state and shows it by colour; AttackController calls the marks, and an executed
 * icon ends with its object destroyed.
 */
#include "game/kickboxing/HitIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/ComponentTweens.h"

void HitIcon::Awake() {
  sprite_ = GetComponent<Engine::SpriteRenderer>();
}

void HitIcon::MarkAsNeeded() {
  isNeeded_ = true;
  next_ = true;
  Tint(NEEDED);
}

void HitIcon::MarkAsWait() {
  isNeeded_ = true;
  next_ = false;
  Tint(WAITING);
}

void HitIcon::MarkAsExecuted() {
  // A second call would start another flight from the height reached so far.
  if (isMovingTop_) return;
  isNeeded_ = false;
  next_ = false;
  isMovingTop_ = true;
  Tint(EXECUTED);
  Engine::Transform& transform = GetTransform();
  Engine::TransformTweens::MoveY(transform, transform.Position().y + FLIGHT_HEIGHT,
                                 FLIGHT_DURATION);
  // The same time as the flight, so the icon goes when it reaches the top.
  Engine::Object::Destroy(&Owner(), FLIGHT_DURATION);
}

void HitIcon::Tint(Engine::Color color) {
  if (!sprite_) return;
  // A fade still running would fight the new one over the colour.
  Engine::Tweens::KillTarget(*sprite_);
  Engine::ComponentTweens::ToColor(*sprite_, color, COLOR_DURATION);
}
