#pragma once
#include <chrono>
#include <thread>

#include "engine/net/Http.h"

namespace Engine {

// Runs frames (Http::Update, then a short sleep) until done() or the time limit.
// Returns done().
template <typename Done>
bool PumpFramesUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    Http::Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace Engine
