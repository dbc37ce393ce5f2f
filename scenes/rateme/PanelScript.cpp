/*
 * Fades the panel's shade in and keeps the panel registered as an ordered view while it is
 * enabled. Enabling it also starts the spoken question.
 */
#include "scenes/rateme/PanelScript.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/OrderedViewsManager.h"
#include "foundation/Utils.h"
#include "scenes/rateme/RateMeModule.h"

namespace RateMePlugin {

void PanelScript::Awake() {
  if (!img) img = Owner().GetComponent<Engine::Image>();
}

void PanelScript::OnEnable() {
  // A shade no darker than the target starts from clear.
  if (img) img->color.a = TOLM::Utils::MoveTowards(img->color.a, kTargetAlpha, -img->color.a);
  animate = true;
  TOLM::OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
  TOLM::OrderedViewsManager::RemoveView(this);
}

void PanelScript::Update() {
  if (!animate || !img) return;
  // The step is one unit of alpha per real second, so from clear the target of about 0.39 takes
  // some 0.39 s, even with game time paused.
  img->color.a =
      TOLM::Utils::MoveTowards(img->color.a, kTargetAlpha, Engine::Time::UnscaledDeltaTime());
  if (img->color.a == kTargetAlpha) animate = false;
}

void PanelScript::ActivatePanel(bool show) {
  const float scale = show ? 1.0f : 0.0f;
  // Hiding works by scale, so the component stays enabled: its place among the views is kept and
  // the question is not spoken again on return.
  GetTransform().SetLocalScale({scale, scale, scale});
}

void PanelScript::OnVisibilityChanged(bool visible) {
  ActivatePanel(visible);
}

}  // namespace RateMePlugin
