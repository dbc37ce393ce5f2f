#pragma once
#include <string>
#include <vector>

namespace Engine {

// Named quality levels, lowest first, and the one in use.
class QualitySettings {
 public:
  static const std::vector<std::string>& Names();
  // Replaces the levels; the current level is kept within the new range.
  static void SetNames(std::vector<std::string> names);
  static int LevelCount() { return static_cast<int>(Names().size()); }

  static int Level();
  // Out-of-range levels are clamped to the nearest existing one.
  static void SetLevel(int level);

  static void Reset();
};

}  // namespace Engine
