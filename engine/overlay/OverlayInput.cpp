/*
 * Tells Input whether the overlay captures a press, tested in flipped top-left pixels, before
 * passing on the press itself in its original bottom-left pixels.
 */
#include "engine/overlay/OverlayInput.h"

#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/platform/Screen.h"

namespace Engine {

void OverlayInput::PointerDown(float x, float y) {
  const Vector2 top_left{x, static_cast<float>(Screen::Height()) - y};
  Input::SetPointerCapturedByOverlay(Overlay::Current().CapturesPointer(top_left));
  Input::PointerDown(x, y);
}

}  // namespace Engine
