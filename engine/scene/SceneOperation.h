#pragma once
#include "engine/core/Event.h"

namespace Engine {

// An asynchronous scene load or unload. Progress stays below 1 until the scene is done.
class SceneOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  Event<> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  int frames_left_ = 0;
};

}  // namespace Engine
