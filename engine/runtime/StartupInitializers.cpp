/*
 * Keeps one process-wide list of named start-up steps, which Register fills and Run walks in
 * order, calling the entries of the requested phase.
 */
#include "engine/runtime/StartupInitializers.h"

#include <exception>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// Built on first use, so a registration made during static initialisation finds a live list.
std::vector<StartupInitializers::Entry>& List() {
  static std::vector<StartupInitializers::Entry> entries;
  return entries;
}

}  // namespace

void StartupInitializers::Register(StartupPhase phase, std::string name,
                                   std::function<void()> run) {
  // The first entry under a name wins, even if the phase differs.
  for (const Entry& e : List())
    if (e.name == name) return;
  List().push_back({phase, std::move(name), std::move(run)});
}

void StartupInitializers::Run(StartupPhase phase) {
  for (const Entry& e : List()) {
    if (e.phase != phase) continue;
    try {
      e.run();
    } catch (const std::exception& failure) {
      Log::Exception(failure.what());
    }
  }
}

const std::vector<StartupInitializers::Entry>& StartupInitializers::Entries() {
  return List();
}

void StartupInitializers::Clear() {
  List().clear();
}

}  // namespace Engine
