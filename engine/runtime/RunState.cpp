/*
 * Keeps one program-wide list of named reset functions, sorted as it is filled, so that running or
 * listing them is a plain walk in the right order.
 */
#include "engine/runtime/RunState.h"

#include <algorithm>
#include <array>
#include <exception>
#include <tuple>

#include "engine/log/Log.h"

namespace Engine {
namespace {

struct Entry {
  RunLayer layer;
  std::string name;
  RunState::Reset reset;
};

// Indexed by the value of RunLayer, so the names must stay in step with the enum in order and
// number.
constexpr std::array<const char*, 9> kLayerNames = {
    "Game", "Localization", "Audio", "Scenes", "Ui", "Ads", "Services", "Foundation", "Engine"};

// Built on first use, as registrations arrive while other files are still being initialised.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

bool Before(const Entry& a, const Entry& b) {
  // The layer decides first and the name only within it: Game with "Z" comes before Audio with
  // "A".
  return std::tie(a.layer, a.name) < std::tie(b.layer, b.name);
}

}  // namespace

void RunState::Register(RunLayer layer, std::string name, Reset reset) {
  std::vector<Entry>& entries = Entries();
  Entry entry{layer, std::move(name), reset};
  // Finds the first entry not before the new one: either the same layer and name, whose first
  // reset is kept, or the place to insert.
  const auto at = std::lower_bound(entries.begin(), entries.end(), entry, Before);
  if (at != entries.end() && at->layer == layer && at->name == entry.name) return;
  entries.insert(at, std::move(entry));
}

void RunState::ResetAll() {
  // A reset must not register a new one, as the insert could invalidate this walk.
  for (const Entry& entry : Entries()) {
    try {
      entry.reset();
    } catch (const std::exception& failure) {
      Log::Exception(entry.name + ": " + failure.what());
    }
  }
}

std::vector<std::string> RunState::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries())
    names.push_back(std::string(kLayerNames[static_cast<std::size_t>(entry.layer)]) + "/" +
                    entry.name);
  return names;
}

}  // namespace Engine
