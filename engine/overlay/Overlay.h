#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/overlay/OverlayRect.h"
#include "engine/overlay/OverlayWidget.h"
#include "engine/render/Sprite.h"

namespace Engine {

// The immediate-mode drawing interface of the debug tools. Every frame the drawers call widgets
// between BeginFrame() and EndFrame(); a widget answers with this frame's input at once. Rects
// are pixels with the origin at the top left; inside an area or scroll view they are relative to
// its top-left corner (a scroll view's content moves with the scroll).
//
// Implementations only draw and read input (Draw, Open, Close); placing, clipping and knowing
// where the pointer is held live here, so every implementation agrees on them.
class Overlay {
 public:
  virtual ~Overlay() = default;

  void BeginFrame();
  // Also closes containers a drawer left open.
  void EndFrame();

  // A region for the widgets that follow. With a title it is a panel with a background that
  // holds the pointer; without one it only moves and clips.
  void BeginArea(const OverlayRect& rect, std::string_view title = {});
  void EndArea();
  // True in the frame the button was pressed.
  bool Button(const OverlayRect& rect, std::string_view label, float font_size = 0);
  // The new state: flipped in the frame it was pressed.
  bool Toggle(const OverlayRect& rect, bool on, std::string_view label, float font_size = 0);
  // Rich text: <b> and <color=...> tags style the text, as in the UI's texts.
  void Label(const OverlayRect& rect, std::string_view rich_text, float font_size = 0);
  // The new value, within min..max.
  float HorizontalSlider(const OverlayRect& rect, float value, float min, float max);
  // A framed background with its text centred at the top.
  void Box(const OverlayRect& rect, std::string_view text, float font_size = 0);
  // The sprite's picture stretched over the rect, tinted by the colour; it takes no input.
  void Image(const OverlayRect& rect, const Sprite& sprite);
  // Returns the scroll position after this frame's input; pass it back next frame.
  Vector2 BeginScrollView(const OverlayRect& view, Vector2 scroll, Vector2 content_size);
  void EndScrollView();

  // Tints every widget drawn after it.
  void SetColor(Color color) { color_ = color; }
  Color GetColor() const { return color_; }

  // Whether a press at this point (top-left origin) belongs to the overlay: it lies on a button,
  // toggle, slider, titled area or scroll view of the last finished frame.
  bool CapturesPointer(Vector2 point) const;

  // The installed overlay; a recording one when none is.
  static Overlay& Current();
  // Not owned; nullptr restores the recording one.
  static void Install(Overlay* overlay);
  // Called with the current overlay once per frame, in the render step.
  static Event<Overlay&>& Drawers();
  // One overlay frame: begin, every drawer, end.
  static void DrawFrame();

 protected:
  // Draws a widget and answers with its value after this frame's input: 1 for a pressed button,
  // the toggle's new state, the slider's new value (ignored for labels and boxes).
  virtual float Draw(const OverlayWidget& widget) = 0;
  // Opens an area or scroll view; returns the scroll position (zero for areas).
  virtual Vector2 Open(const OverlayWidget& container) = 0;
  virtual void Close(OverlayWidgetKind kind) = 0;
  virtual void OnBeginFrame() {}
  virtual void OnEndFrame() {}

 private:
  struct Container {
    OverlayWidgetKind kind;
    Vector2 origin;    // screen position of the container's local (0, 0)
    OverlayRect clip;  // screen area its widgets may cover
  };

  OverlayWidget Place(OverlayWidgetKind kind, const OverlayRect& rect, std::string_view text,
                      float font_size) const;
  float DrawHolding(const OverlayWidget& widget);
  void OpenContainer(OverlayWidget& widget);
  void CloseContainer(OverlayWidgetKind kind);

  std::vector<Container> containers_;
  std::vector<OverlayRect> holds_;       // pointer-holding rects of the frame being drawn
  std::vector<OverlayRect> last_holds_;  // ... of the last finished frame
  Color color_;
  bool in_frame_ = false;
};

}  // namespace Engine
