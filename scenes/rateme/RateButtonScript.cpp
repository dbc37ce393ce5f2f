/*
 * Keeps the rate button locked until a star is pressed, then reports the click through a static
 * event. A button that ignores stars skips the lock and counts as a positive rating. Star
 * subscriptions follow enabling and disabling, while the click handler lasts from Awake to
 * OnDestroy.
 */
#include "scenes/rateme/RateButtonScript.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/RunState.h"
#include "scenes/rateme/RateMeModule.h"
#include "scenes/rateme/StarScript.h"

namespace RateMePlugin {

TOLM::SafeEvent<> RateButtonScript::onRateClicked_;
namespace {
const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "RateButtonScript",
                                               &RateButtonScript::EndRun};
}

void RateButtonScript::OnRateClicked(TOLM::SafeEvent<>::Handler handler, bool subscribe) {
  if (subscribe)
    onRateClicked_ += std::move(handler);
  else
    onRateClicked_ -= handler;
}

void RateButtonScript::EndRun() {
  onRateClicked_.Clear();
}

void RateButtonScript::Awake() {
  if (!btn) btn = Owner().GetComponent<Engine::Button>();
  if (btn) btn->onClick.Add(ClickHandler());
}

void RateButtonScript::OnDestroy() {
  if (btn) btn->onClick.Remove(ClickHandler());
}

void RateButtonScript::OnEnable() {
  if (ignoreStars) return;
  // Runs at every enabling, so a dialogue shown again needs a new star.
  if (btn) btn->SetInteractable(false);
  StarScript::OnStarClicked(StarHandler());
  if (animator) animator->SetEnabled(false);
}

void RateButtonScript::OnDisable() {
  if (!ignoreStars) StarScript::OnStarClicked(StarHandler(), false);
}

void RateButtonScript::StarPressed(bool /*positive*/, float /*x*/) {
  // Any star unlocks the button, a negative one too; the verdict itself is kept by RateMeModule.
  if (btn) btn->SetInteractable(true);
  if (animator) animator->SetEnabled(true);
}

void RateButtonScript::Click() {
  // Must come before the event, because RateMeModule::OnRate reads the verdict when it is invoked.
  if (ignoreStars) RateMeModule::SetPositive(true);
  if (btn && btn->Interactable() && onRateClicked_) onRateClicked_.Invoke();
}

}  // namespace RateMePlugin
