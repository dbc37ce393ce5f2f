/*
 * Stars of the row talk to each other through one static event: a press sends the star's positive
 * flag and x position, and each enabled star, the pressed one included, compares its own x with
 * the one sent. Stars listen only while enabled, whereas the button handler stays from Awake to
 * OnDestroy.
 */
#include "scenes/rateme/StarScript.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/RunState.h"

namespace RateMePlugin {

TOLM::SafeEvent<bool, float> StarScript::onStarClicked_;
namespace {
const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "StarScript",
                                               &StarScript::EndRun};
}

void StarScript::OnStarClicked(StarHandler handler, bool subscribe) {
  if (subscribe)
    onStarClicked_ += std::move(handler);
  else
    onStarClicked_ -= handler;
}

void StarScript::EndRun() {
  onStarClicked_.Clear();
}

void StarScript::Awake() {
  if (!img) img = Owner().GetComponent<Engine::Image>();
  if (auto* button = Owner().GetComponent<Engine::Button>()) button->onClick.Add(PressHandler());
}

void StarScript::OnDestroy() {
  if (auto* button = Owner().GetComponent<Engine::Button>()) button->onClick.Remove(PressHandler());
}

void StarScript::OnEnable() {
  SetAlpha(kDimAlpha);
  OnStarClicked(CheckHandler());
}

void StarScript::OnDisable() {
  OnStarClicked(CheckHandler(), false);
}

void StarScript::Press() {
  if (onStarClicked_) onStarClicked_.Invoke(positive, GetTransform().Position().x);
}

void StarScript::Check(bool /*positive*/, float x) {
  // With stars at x 10, 20 and 30, a press on the middle one sends 20: the first two become
  // opaque, the third dims.
  SetAlpha(GetTransform().Position().x <= x ? 1.0f : kDimAlpha);
}

void StarScript::SetAlpha(float alpha) {
  if (img) img->color.a = alpha;
}

}  // namespace RateMePlugin
