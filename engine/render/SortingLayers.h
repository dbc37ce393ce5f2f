#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Named sorting layers, drawn in the order listed: later layers cover earlier ones.
class SortingLayers {
 public:
  // Index of a layer; unknown names draw on "Default" (index 0).
  static int IndexOf(std::string_view name);
  static const std::vector<std::string>& Names();
};

}  // namespace Engine
