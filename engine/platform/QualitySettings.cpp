/*
 * Keeps the level names and the current level in one shared state, clamping on every change.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

struct QualityState {
  std::vector<std::string> names{"Low", "Medium", "High"};
  int level = 2;
};

QualityState& State() {
  static QualityState state;
  return state;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
  return State().names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
  State().names = std::move(names);
  // Clamps the old level to the new count: level 2 with two names becomes 1.
  SetLevel(Level());
}

int QualitySettings::Level() {
  return State().level;
}

void QualitySettings::SetLevel(int level) {
  // std::clamp needs low <= high, so an empty name list gives the range 0 to 0.
  State().level = std::clamp(level, 0, std::max(LevelCount() - 1, 0));
}

void QualitySettings::Reset() {
  State() = QualityState{};
}

}  // namespace Engine
