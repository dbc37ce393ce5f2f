#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/kickboxing/AttackTypes.h"

namespace Engine {
class SpriteRenderer;
}

// One attack icon on the conveyor. Green is the icon to hit, yellow one still to come; a hit
// turns it red and sends it flying up, after which it is gone.
class HitIcon : public Engine::Component {
 public:
  static constexpr float SPEED = 0.1f;  // world units per frame
  static constexpr float COLOR_DURATION = 0.1f;
  static constexpr float FLIGHT_HEIGHT = 3;
  static constexpr float FLIGHT_DURATION = 1;
  static constexpr Engine::Color NEEDED{0, 1, 0, 1};
  static constexpr Engine::Color WAITING{1, 0.92f, 0.016f, 1};
  static constexpr Engine::Color EXECUTED{1, 0, 0, 1};

  AttackTypes type = AttackTypes::HAND;

  void MarkAsNeeded();
  void MarkAsWait();
  void MarkAsExecuted();
  AttackTypes GetAttackType() const { return type; }
  // Still to be hit (green or yellow).
  bool IsNeeded() const { return isNeeded_; }
  // Green: the icon the next hit consumes.
  bool IsNext() const { return isNeeded_ && next_; }
  bool IsMovingTop() const { return isMovingTop_; }

  void Awake() override;

 private:
  void Tint(Engine::Color color);

  Engine::Ref<Engine::SpriteRenderer> sprite_;
  bool isNeeded_ = true;
  bool next_ = false;
  bool isMovingTop_ = false;
};
