#pragma once
#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/autoplay/VirtualFinger.h"

// What a child does with a finger, as routines to run nested (`co_yield gestures.Tap(at)`).
class Gestures {
 public:
  using Condition = std::function<bool()>;
  using OnTimeout = std::function<void(const std::string&)>;

  Gestures(VirtualFinger& finger, OnTimeout on_timeout)
      : finger_(finger), on_timeout_(std::move(on_timeout)) {}

  // Press in one frame, release in the next: a tap everywhere in the game.
  Engine::Routine Tap(Engine::Vector2 at);
  // Press, slide over `frames` frames and let go: a drag, or a swipe when it is quick and long.
  Engine::Routine Drag(Engine::Vector2 from, Engine::Vector2 to, int frames);
  // Waits frame by frame; after `max_frames` reports a timeout naming `what`.
  Engine::Routine WaitUntil(Condition done, long max_frames, std::string what);
  static Engine::Routine Frames(int count);

 private:
  VirtualFinger& finger_;
  OnTimeout on_timeout_;
};
