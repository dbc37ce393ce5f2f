#pragma once
#include "engine/core/Component.h"

namespace TOLM {

// The set-up buttons and toggles share.
class ClickElement {
 public:
  // The element's animator runs on real time, so its button animations play while paused; with
  // `center_pivot` the pivot moves to the centre without moving the element.
  static void Prepare(Engine::Component& element, bool center_pivot);
};

}  // namespace TOLM
