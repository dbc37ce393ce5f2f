/*
 * Converts between scene values and names through the enumeration's table, with None for unknown
 * names.
 */
#include "scenes/Scenes.h"

namespace TOLM {

std::string SceneName(Scenes scene) {
  return std::string(Engine::EnumNames<Scenes>::ToString(scene));
}

Scenes SceneFromName(std::string_view name) {
  return Engine::EnumNames<Scenes>::Parse(name, true).value_or(Scenes::None);
}

}  // namespace TOLM
