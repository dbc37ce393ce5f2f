/*
 * Maps layer names to their position in a fixed list, which is also the drawing order: "UI" gives
 * 4. Inserting a name shifts the index of those after it.
 */
#include "engine/render/SortingLayers.h"

namespace Engine {

const std::vector<std::string>& SortingLayers::Names() {
  static const std::vector<std::string> names{"Default",    "Background", "Game",
                                              "Foreground", "UI",         "BeyondAll"};
  return names;
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return 0;
}

}  // namespace Engine
