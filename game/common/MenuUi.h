#pragma once
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Screen parts of the main menu and the map, on top of the level scenes' UiParts. Sizes and
// positions are 1280×720 reference pixels, measured from `anchor` to the element's centre.
class MenuUi {
 public:
  // An overlay canvas that keeps the whole reference area on screen, with a raycaster. Clicks
  // reach it through the event system of the service container.
  static Engine::RectTransform& Canvas(const std::string& name);
  // A picture at its authored size times `scale`.
  static Engine::Image& Picture(const std::string& name, const std::string& sprite,
                                Engine::Transform& parent, Engine::Vector2 anchor,
                                Engine::Vector2 position, float scale = 1);
  // A picture that is a button and clicks audibly.
  static Engine::Button& PictureButton(const std::string& name, const std::string& sprite,
                                       Engine::Transform& parent, Engine::Vector2 anchor,
                                       Engine::Vector2 position, float scale = 1);
};
