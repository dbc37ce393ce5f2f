#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/IOrderedView.h"

namespace TOLM {

// A scene object in the ordered views: it puts itself on top when enabled. Once the views have
// shown or hidden it, only they switch it; its own enabling and disabling no longer count.
class OrderedSceneObject : public Engine::Component, public IOrderedView {
 public:
  Engine::Event<> OnShown;
  Engine::Event<> OnHide;

  bool IgnoreNext() const { return ignoreNext; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnVisibilityChanged(bool visible) override;

 private:
  bool ignoreNext = false;
};

}  // namespace TOLM
