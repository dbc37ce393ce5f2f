/*
 * Compares the screen's orientation with the last one seen on each Update and raises the event
 * when it flips. Subscribing enables the agent and removing the last handler disables it, so no
 * polling goes on without listeners.
 */
#include "foundation/OrientationMonitor.h"

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

namespace TOLM {

SafeEvent<> OrientationMonitor::changed;

bool OrientationMonitor::CheckLandscapeOrientation() {
  const auto o = Engine::Screen::Orientation();
  return o == Engine::ScreenOrientation::LandscapeLeft ||
         o == Engine::ScreenOrientation::LandscapeRight;
}

void OrientationMonitor::OnOrientationChanged(SafeEvent<>::Handler handler, bool subscribe) {
  if (!subscribe) {
    changed -= handler;
    if (!changed && agent) agent->SetEnabled(false);
    return;
  }
  const auto& r = Engine::Screen::AllowedRotations();
  const bool can_landscape = r.landscape_left || r.landscape_right;
  const bool can_portrait = r.portrait || r.portrait_upside_down;
  if (!can_landscape || !can_portrait) return;
  CheckAgent();
  // Needed after CheckAgent, since an agent waking without subscribers disables itself.
  agent->SetEnabled(true);
  changed += std::move(handler);
}

bool OrientationMonitor::IsLandscape() {
  CheckAgent();
  return agent->landscape;
}

void OrientationMonitor::OnAgentAwake() {
  landscape = CheckLandscapeOrientation();
  SetEnabled(static_cast<bool>(changed));
}

void OrientationMonitor::OnAgentDestroy() {
  changed.Clear();
}

void OrientationMonitor::Update() {
  if (!changed) return;
  const bool now = CheckLandscapeOrientation();
  // A turn from one landscape side to the other gives the same value and raises nothing.
  if (now == landscape) return;
  // Stored before the event, so handlers that ask IsLandscape get the new state.
  landscape = now;
  Engine::Log::Error("Changed");
  changed.Invoke();
}

}  // namespace TOLM
