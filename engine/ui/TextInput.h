#pragma once
#include <functional>
#include <string_view>

namespace Engine {

// Text typed this frame, as UTF-8. Backends (and tests) call BeginFrame() with Input's and then
// Push() what the keyboard produced; the selected input field reads it. Editing keys (Backspace,
// Return) come from Input.
class TextInput {
 public:
  static void BeginFrame();
  static void Push(std::string_view utf8);
  static std::string_view Pending();
  // Hears every Push, as a recording of the run's typing does; none stops it.
  static void SetListener(std::function<void(std::string_view)> listener);
};

}  // namespace Engine
