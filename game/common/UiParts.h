#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace Engine

// Small builders for the canvas parts of level scenes. Positions and sizes are reference pixels
// (1280×720); `anchor` is the point of the parent the position is measured from.
namespace UiParts {

Engine::RectTransform& Element(const std::string& name, Engine::Transform& parent,
                               Engine::Vector2 anchor, Engine::Vector2 position,
                               Engine::Vector2 size);
// Fills its parent.
Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent);
Engine::Image& Picture(Engine::RectTransform& element, const std::string& sprite,
                       Engine::Color color = Engine::Color::White());
// Big bold text with the ink outline, readable on any background.
Engine::Text& Label(Engine::RectTransform& element, int font_size,
                    Engine::Color color = Engine::Color::White());

}  // namespace UiParts
