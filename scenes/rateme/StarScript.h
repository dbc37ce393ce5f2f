#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/SafeEvent.h"

namespace RateMePlugin {

// One star of the rating row. A press lights it and every star left of it; stars marked
// positive count as a positive rating.
class StarScript : public Engine::Component {
 public:
  static constexpr float kDimAlpha = 100.0f / 255.0f;
  using StarHandler = TOLM::SafeEvent<bool, float>::Handler;

  bool positive = false;
  Engine::Ref<Engine::Image> img;

  static void OnStarClicked(StarHandler handler, bool subscribe = true);
  static void EndRun();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Press();

 private:
  void Check(bool positive, float x);
  void SetAlpha(float alpha);
  StarHandler CheckHandler() { return StarHandler::Bind(this, &StarScript::Check); }
  Engine::Delegate<void()> PressHandler() {
    return Engine::Delegate<void()>::Bind(this, &StarScript::Press);
  }
  static TOLM::SafeEvent<bool, float> onStarClicked_;
};

}  // namespace RateMePlugin
