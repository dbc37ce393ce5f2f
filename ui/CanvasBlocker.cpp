/*
 * Turns the blocker's enabling, disabling and taps into static events, so listeners need no
 * reference to a blocker. Handlers stay until they are removed or EndRun clears them.
 */
#include "ui/CanvasBlocker.h"

#include "engine/runtime/RunState.h"

namespace TOLM {

SafeEvent<bool> CanvasBlocker::lockedEvent;
SafeEvent<> CanvasBlocker::clickEvent;
const Engine::RunState::Registration kCanvasBlockerRunState{Engine::RunLayer::Ui, "CanvasBlocker",
                                                            &CanvasBlocker::EndRun};

void CanvasBlocker::OnCanvasLocked(SafeEvent<bool>::Handler handler, bool subscribe) {
  subscribe ? lockedEvent += std::move(handler) : lockedEvent -= handler;
}

void CanvasBlocker::OnClick(SafeEvent<>::Handler handler, bool subscribe) {
  subscribe ? clickEvent += std::move(handler) : clickEvent -= handler;
}

void CanvasBlocker::OnEnable() {
  lockedEvent.Invoke(true);
}

void CanvasBlocker::OnDisable() {
  lockedEvent.Invoke(false);
}

void CanvasBlocker::OnPointerClick(const Engine::PointerEventData&) {
  clickEvent.Invoke();
}

// The events are static and outlive the scene's objects, so handlers left in them would still be
// called in the next run.
void CanvasBlocker::EndRun() {
  lockedEvent.Clear();
  clickEvent.Clear();
}

}  // namespace TOLM
