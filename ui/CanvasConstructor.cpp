/*
 * Builds interface elements as new objects whose transform is a RectTransform. The AddObject
 * overloads are the base: one creates and parents, one also places, and one hides the rectangle
 * from callers that don't need it. Texts, buttons, toggles, scroll views and input fields add
 * their components on top of these, and hand back the component or rectangle the caller goes on
 * working with. Canvases are created without a parent. The constructor alone keeps references, to
 * the window's root; the other functions are static and store nothing here.
 */
#include "ui/CanvasConstructor.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace TOLM {

namespace {

// With a zero size difference these corners make a child exactly as large as its parent.
constexpr CanvasConstructor::Anchors kFill{0, 0, 1, 1};

// The cast is unchecked, so the object must have been created with a RectTransform, as
// CreateCanvas and AddObject do.
Engine::RectTransform& RectOf(Engine::SceneObject& object) {
  return static_cast<Engine::RectTransform&>(object.GetTransform());
}

}  // namespace

CanvasConstructor::CanvasConstructor(const std::string& nameObj, Engine::RectTransform& parent) {
  Engine::RectTransform* rect = nullptr;
  // AddObject fills `rect` during the call, so baseTran_ can be set only afterwards.
  baseObject_ = &AddObject(nameObj, parent, rect, kFill, {});
  baseTran_ = rect;
}

Engine::Canvas& CanvasConstructor::CreateCanvas(const std::string& name,
                                                Engine::Canvas::RenderMode mode,
                                                Engine::RectTransform*& rect) {
  Engine::SceneObject& object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name);
  auto& canvas = object.AddComponent<Engine::Canvas>();
  canvas.render_mode = mode;
  auto& scaler = object.AddComponent<Engine::CanvasScaler>();
  scaler.ui_scale_mode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.screen_match_mode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  object.AddComponent<Engine::GraphicRaycaster>();
  rect = &RectOf(object);
  return canvas;
}

Engine::RectTransform& CanvasConstructor::CreateCanvas(const std::string& name,
                                                       Engine::Canvas::RenderMode mode,
                                                       int sortingOrder) {
  Engine::RectTransform* rect = nullptr;
  CreateCanvas(name, mode, rect).SetSortingOrder(sortingOrder);
  return *rect;
}

Engine::SceneObject& CanvasConstructor::AddObject(const std::string& name,
                                                  Engine::Transform& parent,
                                                  Engine::RectTransform*& rect) {
  Engine::SceneObject& object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name);
  object.GetTransform().SetParent(&parent, false);
  rect = &RectOf(object);
  return object;
}

Engine::SceneObject& CanvasConstructor::AddObject(const std::string& name,
                                                  Engine::Transform& parent,
                                                  Engine::RectTransform*& rect, Anchors anchor,
                                                  Engine::Rect place, float pivotX, float pivotY) {
  Engine::SceneObject& object = AddObject(name, parent, rect);
  rect->SetPivot({pivotX, pivotY});
  rect->SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w});
  rect->SetAnchoredPosition({place.x, place.y});
  // On an axis where both anchors coincide, this difference is the size itself; otherwise it is
  // added to the anchored span. Anchors 0 to 1 in a parent 200 wide with a width of -20 give 180.
  rect->SetSizeDelta({place.width, place.height});
  return object;
}

Engine::SceneObject& CanvasConstructor::AddObject(const std::string& name,
                                                  Engine::Transform& parent, Anchors anchor,
                                                  Engine::Rect place, float pivotX, float pivotY) {
  Engine::RectTransform* rect = nullptr;
  return AddObject(name, parent, rect, anchor, place, pivotX, pivotY);
}

Engine::RectTransform& CanvasConstructor::AddRow(Engine::Transform& parent, bool vertical) {
  Engine::RectTransform* rect = nullptr;
  Engine::SceneObject& object = AddObject(vertical ? "Vertical" : "Horizontal", parent, rect);
  // The cast gives the conditional operator the common base type, to which the horizontal group
  // then converts; the two group types alone would not match.
  Engine::LayoutGroup& group =
      vertical
          ? static_cast<Engine::LayoutGroup&>(object.AddComponent<Engine::VerticalLayoutGroup>())
          : object.AddComponent<Engine::HorizontalLayoutGroup>();
  group.spacing = ROW_SPACING;
  // Three children in a row thus need 2 * 7 between them and 2 * 3 at the ends, 20 units beyond
  // their own sizes.
  group.padding = {ROW_PADDING, ROW_PADDING, ROW_PADDING, ROW_PADDING};
  return *rect;
}

Engine::RectTransform& CanvasConstructor::AddHorizontal(Engine::Transform& parent) {
  return AddRow(parent, false);
}

Engine::RectTransform& CanvasConstructor::AddVertical(Engine::Transform& parent) {
  return AddRow(parent, true);
}

Engine::Text& CanvasConstructor::AddText(Engine::Transform& parent, Engine::Vector2 anchorMin,
                                         Engine::Vector2 anchorMax, float height) {
  // The height is the text's own height only if anchorMin.y equals anchorMax.y. With anchors from
  // 0 to 1 in a parent 50 tall, a height of 10 gives 60.
  return AddText(parent, {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}, {0, 0, 0, height});
}

Engine::Text& CanvasConstructor::AddText(Engine::Transform& parent, Anchors anchor,
                                         Engine::Rect place, float pivotX, float pivotY) {
  auto& text =
      AddObject("Text", parent, anchor, place, pivotX, pivotY).AddComponent<Engine::Text>();
  text.SetBestFit(true);
  text.color = Engine::Color::Black();
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  return text;
}

Engine::Text& CanvasConstructor::AddFillingText(Engine::Transform& parent,
                                                const std::string& label) {
  Engine::Text& text = AddText(parent, kFill, {});
  text.SetText(label);
  return text;
}

Engine::Button& CanvasConstructor::AddButton(Engine::Transform& parent, const std::string& label,
                                             Engine::Event<>::Handler onClick) {
  Engine::RectTransform* rect = nullptr;
  Engine::SceneObject& object = AddObject("Button", parent, rect);
  object.AddComponent<Engine::Image>().color = BUTTON_COLOR;
  auto& button = object.AddComponent<Engine::Button>();
  AddFillingText(*rect, label);
  button.onClick.Add(std::move(onClick));
  return button;
}

Engine::Toggle& CanvasConstructor::AddToggle(Engine::Transform& parent, const std::string& label,
                                             bool isOn, ChangeToggle::Handler onChange) {
  Engine::RectTransform* rect = nullptr;
  Engine::SceneObject& object = AddObject("Toggle", parent, rect);
  object.AddComponent<Engine::Image>().color = TOGGLE_COLOR;
  auto& toggle = object.AddComponent<Engine::Toggle>();
  // ChangeToggle colours the flag itself, so the toggle's own transition is off and leaves that
  // colour alone.
  toggle.transition = Engine::Selectable::Transition::None;
  // The filling anchors last only until Attach, which moves the flag to the left or right half.
  auto& flag = AddObject("Flag", *rect, kFill, {}).AddComponent<Engine::Image>();
  toggle.target_graphic = &flag;
  Engine::Text& text = AddFillingText(*rect, label);
  // The state must be set before Attach, which reads it to draw the flag for the first time.
  toggle.SetIsOnWithoutNotify(isOn);
  auto& display = object.AddComponent<ChangeToggle>();
  // The flag must be known before Attach too, because Show draws nothing without a background.
  display.background = &flag;
  display.label = &text;
  display.Attach(toggle);
  display.OnChangeEvent += std::move(onChange);
  return toggle;
}

Engine::RectTransform& CanvasConstructor::AddRectView(Engine::Transform& parent,
                                                      float contentHeight,
                                                      Engine::RectTransform*& view) {
  Engine::SceneObject& object = AddObject("RectView", parent, view);
  view->SetPivot({0.5f, 1});
  auto& scroll = object.AddComponent<Engine::ScrollRect>();
  scroll.horizontal = false;
  scroll.vertical = true;
  // The view is its own viewport, so the mask added to the same object below clips the content.
  scroll.viewport = view;
  object.AddComponent<Engine::Image>().color = VIEW_COLOR;
  object.AddComponent<Engine::RectMask2D>();
  Engine::RectTransform* content = nullptr;
  // Both vertical anchors are 1 and the pivot is at the top, so the content hangs down from the
  // view's upper edge: a contentHeight of 500 makes it 500 tall whatever the view's height, while
  // its width follows the view.
  AddObject("Content", *view, content, {0, 1, 1, 1}, {0, 0, 0, contentHeight}, 0.5f, 1);
  scroll.content = content;
  return *content;
}

Engine::InputField& CanvasConstructor::AddInputField(Engine::Transform& parent) {
  Engine::RectTransform* rect = nullptr;
  Engine::SceneObject& object = AddObject("InputField", parent, rect);
  object.AddComponent<Engine::Image>();
  auto& field = object.AddComponent<Engine::InputField>();
  field.transition = Engine::Selectable::Transition::None;
  Engine::Text& text = AddFillingText(*rect, "");
  // With rich text off, typed tags appear as plain characters.
  text.SetRichText(false);
  field.text_component = &text;
  return field;
}

}  // namespace TOLM
