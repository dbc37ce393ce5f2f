/*
 * Ties the engine's frames to a backend without a window: it attaches on construction, detaches on
 * destruction and presents by drawing the overlay.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/overlay/Overlay.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(Runtime& runtime) : Backend(runtime) {
  Attach();
}

HeadlessBackend::~HeadlessBackend() {
  Detach();
}

void HeadlessBackend::Present() {
  Overlay::DrawFrame();
}

void HeadlessBackend::AdvanceRealtime(double seconds) {
  Time::AdvanceRealtime(seconds);
}

}  // namespace Engine
