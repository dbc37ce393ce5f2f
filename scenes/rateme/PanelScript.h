#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/IOrderedView.h"

namespace RateMePlugin {

// The dialogue's panel: an ordered view whose shade fades in on real time and which speaks the
// question when it appears.
class PanelScript : public Engine::Component, public TOLM::IOrderedView {
 public:
  static constexpr float kTargetAlpha = 100.0f / 255.0f;

  int order = 0;
  Engine::Ref<Engine::Image> img;
  bool animate = false;

  void ActivatePanel(bool show);
  void OnVisibilityChanged(bool visible) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace RateMePlugin
