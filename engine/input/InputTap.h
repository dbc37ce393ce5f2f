#pragma once
#include <functional>

#include "engine/input/InputEvent.h"

namespace Engine {

// The one place every input passes on its way into the engine, so that a recorder can hear the
// run exactly as the game did. The events it hands on carry no frame; the listener stamps them.
class InputTap {
 public:
  using Listener = std::function<void(const InputEvent&)>;

  // One listener at a time; an empty one stops listening. Input::Reset() stops it too.
  static void Listen(Listener listener);
  static void Heard(const InputEvent& event);
};

}  // namespace Engine
