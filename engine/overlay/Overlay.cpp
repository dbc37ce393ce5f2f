/*
 * Turns widget calls into placed, clipped widgets for the implementation's Draw and Open, and
 * records which screen rects hold the pointer. A stack of open containers supplies the origin and
 * clip for each new widget. Rects gathered during a frame become visible to CapturesPointer only
 * when EndFrame publishes them. DrawFrame runs the whole cycle on the current overlay.
 */
#include "engine/overlay/Overlay.h"

#include <algorithm>

#include "engine/overlay/RecordingOverlay.h"

namespace Engine {
namespace {

Overlay* g_installed = nullptr;

// Widgets outside every container are clipped by nothing.
constexpr OverlayRect kEverywhere{-1e7f, -1e7f, 2e7f, 2e7f};

// Areas are absent because it depends on their title; OpenContainer decides for them.
bool HoldsPointer(OverlayWidgetKind kind) {
  return kind == OverlayWidgetKind::Button || kind == OverlayWidgetKind::Toggle ||
         kind == OverlayWidgetKind::Slider || kind == OverlayWidgetKind::ScrollView;
}

}  // namespace

void Overlay::BeginFrame() {
  // An unfinished frame is ended first, so its containers are closed and its rects published.
  if (in_frame_) EndFrame();
  in_frame_ = true;
  containers_.clear();
  holds_.clear();
  color_ = Color::White();
  OnBeginFrame();
}

// Containers close innermost first, and before OnEndFrame.
void Overlay::EndFrame() {
  while (!containers_.empty()) CloseContainer(containers_.back().kind);
  OnEndFrame();
  // Swapping replaces the published rects in one step, so queries during drawing see the complete
  // previous frame.
  last_holds_.swap(holds_);
  holds_.clear();
  in_frame_ = false;
}

OverlayWidget Overlay::Place(OverlayWidgetKind kind, const OverlayRect& rect, std::string_view text,
                             float font_size) const {
  const Vector2 origin = containers_.empty() ? Vector2{} : containers_.back().origin;
  const OverlayRect clip = containers_.empty() ? kEverywhere : containers_.back().clip;
  OverlayWidget widget;
  widget.kind = kind;
  widget.local = rect;
  // In a container with origin (100, 50), a rect at (10, 10) lands at (110, 60) and is then cut to
  // the clip. The local rect stays uncut.
  widget.screen = rect.Moved(origin).Intersect(clip);
  widget.text = text;
  widget.font_size = std::max(0.0f, font_size);
  widget.color = color_;
  return widget;
}

float Overlay::DrawHolding(const OverlayWidget& widget) {
  // A widget clipped down to no width or height holds no pointer, yet still goes to Draw.
  if (HoldsPointer(widget.kind) && widget.screen.width > 0 && widget.screen.height > 0)
    holds_.push_back(widget.screen);
  return Draw(widget);
}

void Overlay::OpenContainer(OverlayWidget& widget) {
  // Opened before the origin is computed, so the content already moves with this frame's scroll
  // input.
  const Vector2 scroll = Open(widget);
  if (widget.kind == OverlayWidgetKind::ScrollView || !widget.text.empty())
    holds_.push_back(widget.screen);
  const Vector2 corner{widget.local.x, widget.local.y};
  const Vector2 parent = containers_.empty() ? Vector2{} : containers_.back().origin;
  widget.scroll = scroll;
  // Parent origin (100, 50), corner (10, 20) and scroll (0, 30) give origin (110, 40). The clip is
  // the screen rect already cut by the parent, so nested containers can only narrow it.
  containers_.push_back({widget.kind, parent + corner - scroll, widget.screen});
}

void Overlay::CloseContainer(OverlayWidgetKind kind) {
  // An end call that does not match the innermost container is ignored: EndArea inside an open
  // scroll view closes nothing.
  if (containers_.empty() || containers_.back().kind != kind) return;
  containers_.pop_back();
  Close(kind);
}

void Overlay::BeginArea(const OverlayRect& rect, std::string_view title) {
  OverlayWidget area = Place(OverlayWidgetKind::Area, rect, title, 0);
  OpenContainer(area);
}

void Overlay::EndArea() {
  CloseContainer(OverlayWidgetKind::Area);
}

bool Overlay::Button(const OverlayRect& rect, std::string_view label, float font_size) {
  return DrawHolding(Place(OverlayWidgetKind::Button, rect, label, font_size)) != 0;
}

bool Overlay::Toggle(const OverlayRect& rect, bool on, std::string_view label, float font_size) {
  OverlayWidget toggle = Place(OverlayWidgetKind::Toggle, rect, label, font_size);
  toggle.value = on ? 1.0f : 0.0f;
  return DrawHolding(toggle) != 0;
}

void Overlay::Label(const OverlayRect& rect, std::string_view rich_text, float font_size) {
  DrawHolding(Place(OverlayWidgetKind::Label, rect, rich_text, font_size));
}

float Overlay::HorizontalSlider(const OverlayRect& rect, float value, float min, float max) {
  OverlayWidget slider = Place(OverlayWidgetKind::Slider, rect, {}, 0);
  // Accepts the bounds in either order; std::clamp is undefined when the low bound exceeds the
  // high one.
  slider.min = std::min(min, max);
  slider.max = std::max(min, max);
  slider.value = std::clamp(value, slider.min, slider.max);
  // Clamped again because Draw's answer comes from the implementation and may lie outside the
  // range.
  return std::clamp(DrawHolding(slider), slider.min, slider.max);
}

void Overlay::Box(const OverlayRect& rect, std::string_view text, float font_size) {
  DrawHolding(Place(OverlayWidgetKind::Box, rect, text, font_size));
}

void Overlay::Image(const OverlayRect& rect, const Sprite& sprite) {
  OverlayWidget image = Place(OverlayWidgetKind::Image, rect, sprite.name, 0);
  image.texture = sprite.texture;
  DrawHolding(image);
}

Vector2 Overlay::BeginScrollView(const OverlayRect& view, Vector2 scroll, Vector2 content_size) {
  OverlayWidget widget = Place(OverlayWidgetKind::ScrollView, view, {}, 0);
  widget.content_size = content_size;
  // Content 500 high in a view 200 high scrolls at most 300. Content smaller than the view gives
  // 0, which pins the scroll there.
  const Vector2 most{std::max(0.0f, content_size.x - view.width),
                     std::max(0.0f, content_size.y - view.height)};
  widget.scroll = {std::clamp(scroll.x, 0.0f, most.x), std::clamp(scroll.y, 0.0f, most.y)};
  OpenContainer(widget);
  // OpenContainer has overwritten this with the position Open returned, so it includes this
  // frame's input.
  return widget.scroll;
}

void Overlay::EndScrollView() {
  CloseContainer(OverlayWidgetKind::ScrollView);
}

bool Overlay::CapturesPointer(Vector2 point) const {
  return std::any_of(last_holds_.begin(), last_holds_.end(),
                     [&](const OverlayRect& r) { return r.Contains(point); });
}

Overlay& Overlay::Current() {
  static RecordingOverlay recording;
  return g_installed ? *g_installed : recording;
}

void Overlay::Install(Overlay* overlay) {
  g_installed = overlay;
}

Event<Overlay&>& Overlay::Drawers() {
  static Event<Overlay&> drawers;
  return drawers;
}

void Overlay::DrawFrame() {
  Overlay& overlay = Current();
  overlay.BeginFrame();
  try {
    Drawers().Invoke(overlay);
  } catch (...) {
    // Ends the frame before passing the exception on, so containers a drawer left open are closed
    // and OnEndFrame still runs.
    overlay.EndFrame();
    throw;
  }
  overlay.EndFrame();
}

}  // namespace Engine
