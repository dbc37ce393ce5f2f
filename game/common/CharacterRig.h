#pragma once
#include <string>

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

// Builds a character from its parts as assets/Sprites/Characters/<name>/rig.json lays them out:
// a root object at the ground point between the feet and one child per part (named like the
// part, so animator clips can address it), each with its sprite and draw order.
class CharacterRig {
 public:
  // `sorting_order` is added to every part's order; `layer` is the sorting layer of all parts.
  static Engine::SceneObject& Build(const std::string& character, Engine::Transform* parent,
                                    int sorting_order = 0, const std::string& layer = "Game");
};
