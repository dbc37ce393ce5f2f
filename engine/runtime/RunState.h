#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Who owns a piece of run state. Resets run in this order, at the start and at the end of every
// run: from the top of the tree down, so a layer lets go of the events of the layers below before
// those layers clear them, and the engine's own state goes last, once nothing above touches it.
// Within a layer they run in the order of their names, however the program was linked.
enum class RunLayer { Game, Localization, Audio, Scenes, Ui, Ads, Services, Foundation, Engine };

// The one list of state that is global for a run: static facades, event lists, queues and caches
// that must not leak from one run into the next. Each owner registers its reset once, beside the
// state; the runtime runs every reset when it is created and again when it ends.
class RunState {
 public:
  using Reset = void (*)();

  // Registering a name again in the same layer changes nothing.
  static void Register(RunLayer layer, std::string name, Reset reset);
  // Every reset, in order. A failing one is logged and the rest still run.
  static void ResetAll();
  // "Layer/Name" of every reset, in the order they run.
  static std::vector<std::string> Names();

  // Registers while the program starts, from the file that owns the state.
  struct Registration {
    Registration(RunLayer layer, std::string name, Reset reset) {
      Register(layer, std::move(name), reset);
    }
  };
};

}  // namespace Engine
