/*
 * Builds the object trees for the message box and the service line in code, and registers the two
 * builders under each class's kTemplatePath. Registering builds nothing; a builder, when run,
 * makes one fresh tree under the given parent and returns its root. Small helpers place
 * rectangles, labels and buttons. The box's builder stores the parts in WarningPanel's fields,
 * which is how the panel's setters later find them and switch them on.
 */
#include "ui/UiTemplates.h"

#include <initializer_list>
#include <string>

#include "engine/content/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/ServiceMessage.h"
#include "ui/WarningPanel.h"

namespace TOLM {
namespace {

using Engine::Color;
using Engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kShade = 0.6f;
constexpr Color kBox = Color::Hex(0xF4F1E8);
constexpr Color kInk = Color::Hex(0x202020);
constexpr Color kAccent = Color::Hex(0x3C78D8);

// Both anchors are the same point, so `size` is the element's own width and height, and `position`
// its offset from that point of the parent. The cast holds because CreateWith gives the object a
// RectTransform as its transform.
Engine::RectTransform& Element(const std::string& name, Engine::Transform& parent, Vector2 position,
                               Vector2 size, Vector2 anchor = kCentre) {
  auto& object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, &parent);
  auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent) {
  Engine::RectTransform& rect = Element(name, parent, {0, 0}, {0, 0});
  // Replaces Element's single anchor point by opposite corners of the parent; with a size delta of
  // zero the rectangle covers the whole parent.
  rect.SetAnchors({0, 0}, {1, 1});
  return rect;
}

Engine::Text& Label(Engine::RectTransform& element, int size) {
  auto& text = element.Owner().AddComponent<Engine::Text>();
  text.SetFontSize(size);
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  text.color = kInk;
  // Text takes no pointer hits, so a tap on a caption goes to the button under it.
  text.raycast_target = false;
  return text;
}

Engine::Button& TextButton(const std::string& name, Engine::Transform& box, Vector2 position,
                           const char* caption) {
  Engine::RectTransform& rect = Element(name, box, position, {200, 70});
  rect.Owner().AddComponent<Engine::Image>().color = kAccent;
  Label(Element("Text", rect, {0, 0}, {200, 70}), 30).SetText(caption);
  // The caption is a child of this object and is hidden and shown with it. OnAccept and OnCancel
  // switch the object on.
  rect.Owner().SetActive(false);
  return rect.Owner().AddComponent<Engine::Button>();
}

// Title, message, toggle, picture and indicator over two buttons; each hidden until set.
Engine::SceneObject& BuildWarningPanel(Engine::Transform* parent) {
  auto& root = Engine::SceneObject::CreateWith<Engine::RectTransform>("WarningPanel", parent);
  auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  // Stays off until WarningPanel::Open has scaled the box to zero. The animator field is left
  // unset below, so WarningPanel::Trigger does nothing with this look.
  root.SetActive(false);
  auto& panel = root.AddComponent<WarningPanel>();
  Engine::RectTransform& shade = Stretched("Shade", rect);
  shade.Owner().AddComponent<Engine::Image>().color = Color::Black().WithAlpha(kShade);
  panel.blocker = &shade.Owner();
  Engine::RectTransform& box = Element("Box", rect, {0, 0}, {640, 380});
  box.Owner().AddComponent<Engine::Image>().color = kBox;
  panel.pannel = &box;
  panel.tigle_text = &Label(Element("Title", box, {0, 150}, {600, 50}), 36);
  panel.warning_text = &Label(Element("Message", box, {0, 40}, {600, 140}), 30);
  Engine::RectTransform& toggle = Element("Toggle", box, {-200, -40}, {40, 40});
  toggle.Owner().AddComponent<Engine::Image>().color = kInk;
  panel.toggle = &toggle.Owner().AddComponent<Engine::Toggle>();
  // Placed from the toggle's centre: -200 + 250 puts the label's centre at x = 50 in the box, so
  // it runs from -160 to 260 and starts 20 units right of the square.
  panel.toggle_text = &Label(Element("Label", toggle, {250, 0}, {420, 40}), 26);
  Engine::RectTransform& picture = Element("Image", box, {0, 40}, {160, 160});
  panel.image = &picture.Owner().AddComponent<Engine::Image>();
  Engine::RectTransform& indicator = Element("Indicator", box, {0, -40}, {80, 80});
  panel.process_indicator = &indicator.Owner().AddComponent<Engine::Image>();
  panel.process_indicator->color = kAccent;
  // SetProgress and the endless animation work through the fill amount, which needs the Filled
  // type.
  panel.process_indicator->type = Engine::Image::Type::Filled;
  // With a width of 200 the buttons span -210 to -10 and 10 to 210, leaving a gap of 20.
  panel.accept_button = &TextButton("AcceptButton", box, {-110, -130}, "OK");
  panel.cancel_button = &TextButton("CancelButton", box, {110, -130}, "Cancel");
  // The toggle's label needs no entry, being a child of the toggle; TextButton has already hidden
  // both buttons.
  for (Engine::Component* element : std::initializer_list<Engine::Component*>{
           panel.tigle_text.Get(), panel.warning_text.Get(), panel.toggle.Get(), panel.image.Get(),
           panel.process_indicator.Get()})
    element->Owner().SetActive(false);
  return root;
}

// A line of white text with a dark outline at the top centre. Built active, so that the agent
// is known as soon as it is made.
Engine::SceneObject& BuildServiceMessage(Engine::Transform* parent) {
  auto& root = Engine::SceneObject::CreateWith<Engine::RectTransform>("ServiceMessage", parent);
  auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
  // Anchor and pivot both sit at the top centre, so the line hangs down from the parent's upper
  // edge.
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({1000, 60});
  auto& text = root.AddComponent<Engine::Text>();
  text.SetFontSize(28);
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  text.color = Color::White();
  text.outline_color = Color::Black();
  text.outline_width = 2;
  text.raycast_target = false;
  root.AddComponent<ServiceMessage>().message = &text;
  return root;
}

}  // namespace

void RegisterUiTemplates() {
  // WarningPanel::Show instantiates by this same constant, so the two must stay one value.
  Engine::Resources::RegisterTemplate(WarningPanel::kTemplatePath, &BuildWarningPanel);
  Engine::Resources::RegisterTemplate(ServiceMessage::kTemplatePath, &BuildServiceMessage);
}

}  // namespace TOLM
