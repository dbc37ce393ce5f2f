/*
 * Passes a press of the close button to whoever listens, or leaves for the first scene when nobody
 * does. The listeners are static, shared by all close buttons, and are cleared through the run
 * state.
 */
#include "scenes/rateme/CloseButton.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/RunState.h"
#include "scenes/SceneLoaderBase.h"

namespace RateMePlugin {

TOLM::SafeEvent<> CloseButton::onClose_;
namespace {
const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "CloseButton",
                                               &CloseButton::EndRun};
}

void CloseButton::OnClose(TOLM::SafeEvent<>::Handler handler, bool subscribe) {
  if (subscribe)
    onClose_ += std::move(handler);
  else
    onClose_ -= handler;
}

void CloseButton::EndRun() {
  onClose_.Clear();
}

void CloseButton::Awake() {
  if (auto* button = Owner().GetComponent<Engine::Button>()) button->onClick.Add(ClickHandler());
}

void CloseButton::OnDestroy() {
  // ClickHandler builds a new delegate on each call; removal relies on it equalling the one added
  // in Awake.
  if (auto* button = Owner().GetComponent<Engine::Button>()) button->onClick.Remove(ClickHandler());
}

void CloseButton::Click() {
  // RateMeModule subscribes during its set-up, and from then on it decides what closing means.
  if (onClose_)
    onClose_.Invoke();
  else
    TOLM::SceneManagement::SceneLoaderBase::SwitchToScene(
        TOLM::SceneManagement::SceneLoaderBase::first_scene());
}

}  // namespace RateMePlugin
