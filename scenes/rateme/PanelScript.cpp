#include "scenes/rateme/PanelScript.h"

#include <algorithm>

#include "audio/AudioControllerBase.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/OrderedViewsManager.h"
#include "scenes/rateme/RateMeModule.h"

namespace RateMePlugin {

namespace {
constexpr int kVoiceGroup = 1;

float MoveTowards(float value, float target, float step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}
}  // namespace

void PanelScript::Awake() {
  if (!img) img = Owner().GetComponent<Engine::Image>();
}

void PanelScript::OnEnable() {
  // A shade no darker than the target starts from clear.
  if (img) img->color.a = MoveTowards(img->color.a, kTargetAlpha, -img->color.a);
  animate = true;
  TOLM::OrderedViewsManager::AddView(this, order);
  if (TOLM::Audio::Clip clip = RateMeModule::GetLocalisedAudio()) {
    const TOLM::Audio::Clip clips[] = {clip};
    RateMeModule::KeepPlayingSound(
        TOLM::Audio::AudioControllerBase::Play(clips).Group(kVoiceGroup).Start());
  }
}

void PanelScript::OnDisable() {
  TOLM::OrderedViewsManager::RemoveView(this);
}

void PanelScript::Update() {
  if (!animate || !img) return;
  img->color.a = MoveTowards(img->color.a, kTargetAlpha, Engine::Time::UnscaledDeltaTime());
  if (img->color.a == kTargetAlpha) animate = false;
}

void PanelScript::ActivatePanel(bool show) {
  const float scale = show ? 1.0f : 0.0f;
  GetTransform().SetLocalScale({scale, scale, scale});
}

void PanelScript::OnVisibilityChanged(bool visible) {
  ActivatePanel(visible);
}

}  // namespace RateMePlugin
