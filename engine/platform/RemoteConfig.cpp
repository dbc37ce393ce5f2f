/*
 * Keeps update listeners in the order they were added, under increasing integer keys.
 */
#include "engine/platform/RemoteConfig.h"

namespace Engine {

int RemoteConfig::AddUpdatedListener(Listener listener) {
  listeners_.emplace_back(next_key_, std::move(listener));
  return next_key_++;
}

void RemoteConfig::RemoveUpdatedListener(int key) {
  std::erase_if(listeners_, [key](const auto& entry) { return entry.first == key; });
}

void RemoteConfig::RaiseUpdated() {
  // Iterating a copy keeps the loop valid when a listener changes listeners_.
  const std::vector<std::pair<int, Listener>> listeners = listeners_;
  for (const auto& entry : listeners) entry.second();
}

}  // namespace Engine
