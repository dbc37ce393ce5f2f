#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class StartupPhase { BeforeSceneLoad, AfterSceneLoad };

// The static start-up initialisers: registered by each layer before the runtime starts, run once
// per run in registration order. A failing initialiser is logged and the next one runs.
class StartupInitializers {
 public:
  struct Entry {
    StartupPhase phase;
    std::string name;
    std::function<void()> run;
  };

  static void Register(StartupPhase phase, std::string name, std::function<void()> run);
  static void Run(StartupPhase phase);
  static const std::vector<Entry>& Entries();
  static void Clear();
};

}  // namespace Engine
