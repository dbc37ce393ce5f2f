#pragma once
#include <functional>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

// Keeps every input the tap hears from its making to its end, stamped with the frame `frame`
// names at the time (the frame the event belongs to), for WriteInputScript.
class InputRecorder {
 public:
  explicit InputRecorder(std::function<long()> frame);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Events that do not pass the tap (the screen's size, the end of the run), frame included.
  void Add(const InputEvent& event) { events_.push_back(event); }
  const std::vector<InputEvent>& Events() const { return events_; }

 private:
  std::function<long()> frame_;
  std::vector<InputEvent> events_;
};

}  // namespace Engine
