#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

// Plays a script's events (see InputScript.h) into the run: the pointer and keys through Input,
// as a backend reports them, and the application's own events through the caller's hands.
class InputPlayer {
 public:
  struct Application {
    std::function<void(bool paused)> pause;
    std::function<void(bool focused)> focus;
    std::function<void(int width, int height)> screen;
    std::function<void()> quit;
    std::function<void(const InputEvent&)> store;
    // Where presses go, so the overlay can take its own as a device's; Input's when empty.
    std::function<void(float x, float y)> pointer_down;
    // Typed text, where a backend reports what the keyboard produced.
    std::function<void(const std::string& typed)> text;
  };

  // `events` in the order they are reported, as ParseInputScript gives them.
  InputPlayer(std::vector<InputEvent> events, Application application);

  // Reports every event of the frames up to `frame` that is still due, a quit excepted. Call
  // where a backend reports its events: before the frame's steps (frame 0 before the first
  // scene loads).
  void FrameStart(long frame);
  // Asks to quit once `frame` is the one the script ends after.
  void FrameEnd(long frame);
  bool Finished() const { return next_ == events_.size(); }

 private:
  void Report(const InputEvent& event);

  std::vector<InputEvent> events_;
  Application application_;
  std::size_t next_ = 0;
};

}  // namespace Engine
