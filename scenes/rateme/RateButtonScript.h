/*
 * Declares a rate button that links three parties: the stars that unlock it, its own click, and
 * the static event that carries the rating on.
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/SafeEvent.h"

namespace RateMePlugin {

// The rate button: waits for a star unless it ignores them, then sends the rating.
class RateButtonScript : public Engine::Component {
 public:
  // Must not change while the component is enabled, since both subscribing and unsubscribing to
  // the stars depend on it.
  bool ignoreStars = false;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Button> btn;

  static void OnRateClicked(TOLM::SafeEvent<>::Handler handler, bool subscribe = true);
  static void EndRun();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StarPressed(bool positive, float x);
  void Click();
  // Built anew for each call; unsubscribing relies on equal bindings comparing equal.
  TOLM::SafeEvent<bool, float>::Handler StarHandler() {
    return TOLM::SafeEvent<bool, float>::Handler::Bind(this, &RateButtonScript::StarPressed);
  }
  Engine::Delegate<void()> ClickHandler() {
    return Engine::Delegate<void()>::Bind(this, &RateButtonScript::Click);
  }
  static TOLM::SafeEvent<> onRateClicked_;
};

}  // namespace RateMePlugin
