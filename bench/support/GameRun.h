#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Runtime.h"
#include "game/autoplay/Autoplayer.h"

namespace Bench {

// The game set up as the executable does, on its own scratch data folder, for a benchmark to
// drive through a backend it makes: the given autoplayer plan plays it, or nothing when none.
class GameRun {
 public:
  explicit GameRun(std::optional<Autoplayer::Plan> plan);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  Engine::Runtime& GetRuntime() { return *runtime_; }
  // Whether the scene is active, loaded and fully faded in.
  bool Shows(const std::string& scene) const;

 private:
  std::filesystem::path data_;
  std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Bench
