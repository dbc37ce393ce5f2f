#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/IExternalLinkView.h"

namespace TOLM {

// A link view in a scene: takes part in the ordered views while enabled and tells its scene
// when to show or hide itself.
class ExternalLinkComponent : public Engine::Component, public IExternalLinkView {
 public:
  bool is_static = false;
  Engine::Event<> OnExternalLinkShow;
  Engine::Event<> OnExternalLinkHide;

  void OnEnable() override { CreateLink(); }
  void OnDisable() override { DestroyLink(); }
  void CreateLink();
  void DestroyLink();

  bool IsStatic() const override { return is_static; }
  void Show(bool param) override;
};

}  // namespace TOLM
