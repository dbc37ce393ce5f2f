#pragma once
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace Engine {
class Runtime;
}

// `--input FILE` plays a script of input into the run; `--record FILE` writes the run's input
// as such a script. Both ride on the runtime's frame where a backend reports its events, so a
// recording replays alike in a window or headless.
class InputReplay {
 public:
  InputReplay();
  ~InputReplay();

  // Loads the script and joins the runtime's frame; call before the run starts. Returns the
  // reason the script cannot be played (it names the file and line), or empty.
  std::string Attach(Engine::Runtime& runtime, const AppOptions& options);
  // Writes the recording, ending it with a quit when the run stopped short of its frame limit,
  // so that the replay stops where it did. False when the file cannot be written.
  bool Finish(bool quit);

 private:
  struct State;
  std::shared_ptr<State> state_;
};
