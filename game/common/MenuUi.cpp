/*
 * Builds the root canvas of a menu screen and the pictures and buttons on it. PictureButton goes
 * through Picture, which goes through UiParts, so a change to how pictures are sized reaches the
 * buttons too.
 */
#include "game/common/MenuUi.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/ServiceContainer.h"
#include "game/common/UiParts.h"
#include "ui/ButtonClickSound.h"

Engine::RectTransform& MenuUi::Canvas(const std::string& name) {
  TOLM::ServiceContainer::CheckContainer();
  Engine::SceneObject& object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name);
  auto& canvas = object.AddComponent<Engine::Canvas>();
  object.AddComponent<Engine::CanvasScaler>().screen_match_mode =
      Engine::CanvasScaler::ScreenMatchMode::Expand;
  object.AddComponent<Engine::GraphicRaycaster>();
  // Comes after the scaler has been added and set to Expand.
  canvas.FitToScreen();
  return static_cast<Engine::RectTransform&>(object.GetTransform());
}

Engine::Image& MenuUi::Picture(const std::string& name, const std::string& sprite,
                               Engine::Transform& parent, Engine::Vector2 anchor,
                               Engine::Vector2 position, float scale) {
  // Made with no size at first, because the size comes from the sprite, which is set on the next
  // line. A 200×100 sprite at scale 0.5 ends up 100×50.
  Engine::RectTransform& element = UiParts::Element(name, parent, anchor, position, {});
  Engine::Image& image = UiParts::Picture(element, sprite);
  element.SetSizeDelta(image.PreferredSize() * scale);
  return image;
}

Engine::Button& MenuUi::PictureButton(const std::string& name, const std::string& sprite,
                                      Engine::Transform& parent, Engine::Vector2 anchor,
                                      Engine::Vector2 position, float scale) {
  Engine::SceneObject& object = Picture(name, sprite, parent, anchor, position, scale).Owner();
  object.AddComponent<TOLM::ButtonClickSound>();
  return object.AddComponent<Engine::Button>();
}
