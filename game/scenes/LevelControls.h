#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Image;
class SceneObject;
class Transform;
}  // namespace Engine

class LevelShell;

// The on-screen controls the tapping levels share: the effort bar on the right and big buttons
// that bounce on every tap. Each is hidden when the end panel opens.
class LevelControls {
 public:
  // The bar's fill picture, empty; the level adds its bar component to it.
  static Engine::Image& EffortBar(const LevelShell& level);
  // The same bar under `parent`, `at` reference pixels from its right edge, left visible.
  static Engine::Image& EffortBarIn(Engine::Transform& parent, Engine::Vector2 at);
  // A button under the bar unless placed elsewhere (reference pixels from the bottom right).
  static Engine::SceneObject& TapButton(const LevelShell& level, const std::string& name,
                                        const std::string& sprite, Engine::Event<>::Handler click,
                                        Engine::Vector2 from_bottom_right = {-170, 150});
};
