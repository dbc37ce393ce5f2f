#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/ChangeToggle.h"

namespace TOLM {

// Builds simple interfaces from code, without templates: canvases, rows, texts, buttons,
// toggles, scroll views and text inputs. Every element is a new object named after its kind,
// placed under its parent in local placement. Windows built on it derive from it; their root
// fills the parent they are given.
//
//   CanvasConstructor window("Info", CanvasConstructor::CreateCanvas("Debug", mode, 100));
//   Engine::RectTransform& rows = CanvasConstructor::AddVertical(window.baseTran());
//   CanvasConstructor::AddButton(rows, "Close", [] { ... });
class CanvasConstructor {
 public:
  // Fractions of the parent: minimum (x, y) and maximum (z, w) corner.
  struct Anchors {
    float x = 0, y = 0, z = 1, w = 1;
  };

  static constexpr float ROW_SPACING = 7;
  static constexpr float ROW_PADDING = 3;
  static constexpr Engine::Color BUTTON_COLOR{1, 1, 1, 175 / 255.0f};
  static constexpr Engine::Color TOGGLE_COLOR{0.8f, 0.8f, 0.8f, 1};
  static constexpr Engine::Color VIEW_COLOR{0.8f, 0.8f, 0.8f, 0.3f};

  CanvasConstructor(const std::string& nameObj, Engine::RectTransform& parent);
  virtual ~CanvasConstructor() = default;
  CanvasConstructor(const CanvasConstructor&) = delete;
  CanvasConstructor& operator=(const CanvasConstructor&) = delete;

  // The window's root (none once it was destroyed).
  Engine::SceneObject* baseObject() const { return baseObject_.Get(); }
  Engine::RectTransform& baseTran() const { return *baseTran_; }

  // Scaled with the screen ("expand"), with a raycaster, like the service canvas.
  static Engine::Canvas& CreateCanvas(const std::string& name, Engine::Canvas::RenderMode mode,
                                      Engine::RectTransform*& rect);
  static Engine::RectTransform& CreateCanvas(const std::string& name,
                                             Engine::Canvas::RenderMode mode, int sortingOrder);

  static Engine::SceneObject& AddObject(const std::string& name, Engine::Transform& parent,
                                        Engine::RectTransform*& rect);
  // `rect` gives the anchored position (x, y) and the size difference (width, height).
  static Engine::SceneObject& AddObject(const std::string& name, Engine::Transform& parent,
                                        Engine::RectTransform*& rect, Anchors anchor,
                                        Engine::Rect place, float pivotX = 0.5f,
                                        float pivotY = 0.5f);
  static Engine::SceneObject& AddObject(const std::string& name, Engine::Transform& parent,
                                        Anchors anchor, Engine::Rect place, float pivotX = 0.5f,
                                        float pivotY = 0.5f);

  // Rows and columns: ROW_SPACING between children, ROW_PADDING inside.
  static Engine::RectTransform& AddHorizontal(Engine::Transform& parent);
  static Engine::RectTransform& AddVertical(Engine::Transform& parent);

  // Black, centred, shrunk to fit.
  static Engine::Text& AddText(Engine::Transform& parent, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, float height = 0);
  static Engine::Text& AddText(Engine::Transform& parent, Anchors anchor, Engine::Rect place,
                               float pivotX = 0.5f, float pivotY = 0.5f);

  static Engine::Button& AddButton(Engine::Transform& parent, const std::string& label,
                                   Engine::Event<>::Handler onClick);
  // `onChange` hears changes only, not the initial state.
  static Engine::Toggle& AddToggle(Engine::Transform& parent, const std::string& label, bool isOn,
                                   ChangeToggle::Handler onChange);
  // A vertically scrolling, clipping view; returns its content, `contentHeight` tall, pinned to
  // the view's top edge.
  static Engine::RectTransform& AddRectView(Engine::Transform& parent, float contentHeight,
                                            Engine::RectTransform*& view);
  static Engine::InputField& AddInputField(Engine::Transform& parent);

 private:
  static Engine::RectTransform& AddRow(Engine::Transform& parent, bool vertical);
  // A text child that fills `parent`.
  static Engine::Text& AddFillingText(Engine::Transform& parent, const std::string& label);

  Engine::Ref<Engine::SceneObject> baseObject_;
  Engine::Ref<Engine::RectTransform> baseTran_;
};

}  // namespace TOLM
