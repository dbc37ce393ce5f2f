#pragma once
#include <array>
#include <cstddef>

#include "engine/core/Vector2.h"

// A finger on the screen that the autoplayer moves: presses and releases are queued during a
// frame and reach the engine's pointer at the start of the next one, where a device's events
// would arrive. A press on the overlay belongs to the overlay, as a device's does.
class VirtualFinger {
 public:
  void Down(Engine::Vector2 at) { Queue(Kind::Down, at); }
  void Move(Engine::Vector2 at) { Queue(Kind::Move, at); }
  void Up(Engine::Vector2 at) { Queue(Kind::Up, at); }
  // Reports the queued events to the engine's input and forgets them.
  void Deliver();

 private:
  enum class Kind { Down, Move, Up };
  struct Event {
    Kind kind;
    Engine::Vector2 at;
  };
  static constexpr std::size_t kCapacity = 4;

  void Queue(Kind kind, Engine::Vector2 at);

  std::array<Event, kCapacity> events_{};
  std::size_t count_ = 0;
};
