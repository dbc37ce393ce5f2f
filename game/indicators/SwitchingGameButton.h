#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

// One of a pair of on-screen buttons: green when it is the one to press next, red when it is
// not, and its own colour when neither.
class SwitchingGameButton : public Engine::Component {
 public:
  static constexpr float COLOR_DURATION = 0.5f;

  void TurnActive();
  void TurnNotActive();
  void ResetToDefault();
  bool IsActive() const { return isActive_; }

  void Awake() override;

 private:
  void TintTo(Engine::Color color);

  Engine::Ref<Engine::Image> image_;
  Engine::Color startingColor_;
  bool isActive_ = false;
};
