#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class EventSystem;

// Per-world list of the enabled canvases and event systems.
struct UiRegistry {
  std::vector<Canvas*> canvases;
  std::vector<EventSystem*> event_systems;
  std::uint64_t next_sequence = 1;

  // Enabled root canvases, lowest sorting order first (drawing order). Reuses its buffer.
  const std::vector<Canvas*>& SortedRootCanvases();

 private:
  std::vector<Canvas*> sorted_;
};

}  // namespace Engine
