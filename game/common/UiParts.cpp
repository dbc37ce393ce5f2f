/*
 * Makes canvas objects under a parent and gives them a picture or a label. Element and Stretched
 * create the object and its rectangle; Picture and Label then add one graphic to it and return
 * that for further changes.
 */
#include "game/common/UiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UiParts {
namespace {

constexpr Engine::Color kInk = Engine::Color::Hex(0x2E2A4F);
constexpr float kOutline = 4;

}  // namespace

Engine::RectTransform& Element(const std::string& name, Engine::Transform& parent,
                               Engine::Vector2 anchor, Engine::Vector2 position,
                               Engine::Vector2 size) {
  auto& object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, &parent);
  auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
  // Both anchors are the same point, so the size delta below is the element's full size, whatever
  // the parent measures.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent) {
  Engine::RectTransform& rect = Element(name, parent, {0, 0}, {0, 0}, {0, 0});
  // Element pins the rectangle to one corner; spreading the anchors over the parent makes a size
  // delta of zero mean exactly the parent's size.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

Engine::Image& Picture(Engine::RectTransform& element, const std::string& sprite,
                       Engine::Color color) {
  auto& image = element.Owner().AddComponent<Engine::Image>();
  image.SetSprite(sprite);
  image.color = color;
  return image;
}

Engine::Text& Label(Engine::RectTransform& element, int font_size, Engine::Color color) {
  auto& text = element.Owner().AddComponent<Engine::Text>();
  text.SetFontSize(font_size);
  text.SetBold(true);
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  text.SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Overflow);
  text.color = color;
  // The outline is ink whatever the text colour, so a caller with ink text has to switch it off.
  text.outline_color = kInk;
  text.outline_width = kOutline;
  text.raycast_target = false;
  return text;
}

}  // namespace UiParts
