/*
 * Records the widgets drawn between OnBeginFrame and OnEndFrame and answers each draw call from
 * queued presses, queued slider values and the pointer tap. OnBeginFrame moves the queued input
 * into the current frame, Draw and Open fill the drawing buffer, and OnEndFrame publishes that
 * buffer by swapping it with the finished one. Input queued while a frame is being drawn waits for
 * the next, and input a frame leaves unused is dropped at its end.
 */
#include "engine/overlay/RecordingOverlay.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RichText.h"

namespace Engine {

std::span<const RecordedWidget> RecordingOverlay::Widgets() const {
  // Slots past the count are leftovers from an earlier, longer frame, so the view stops short of
  // them.
  return {finished_.data(), finished_count_};
}

const RecordedWidget* RecordingOverlay::Find(std::string_view text) const {
  for (const RecordedWidget& widget : Widgets())
    if (widget.text == text) return &widget;
  return nullptr;
}

void RecordingOverlay::PressNextFrame(std::string label) {
  presses_next_.push_back(std::move(label));
}

void RecordingOverlay::SlideNextFrame(std::size_t index, float value) {
  slides_next_.push_back({index, value});
}

void RecordingOverlay::OnBeginFrame() {
  drawing_count_ = 0;
  sliders_drawn_ = 0;
  presses_.swap(presses_next_);
  presses_next_.clear();
  slides_.swap(slides_next_);
  slides_next_.clear();
  Vector2 down, up;
  tap_ = Input::PointerTapEnded(down, up);
  const float height = static_cast<float>(Screen::Height());
  // Flipped to match widget rects: with a height of 600, a tap at y = 580 becomes y = 20.
  tap_down_ = {down.x, height - down.y};
  tap_up_ = {up.x, height - up.y};
}

void RecordingOverlay::OnEndFrame() {
  drawing_.swap(finished_);
  finished_count_ = drawing_count_;
  drawing_count_ = 0;
  presses_.clear();
  slides_.clear();
  tap_ = false;
}

void RecordingOverlay::Record(const OverlayWidget& widget) {
  if (drawing_count_ == drawing_.size()) drawing_.emplace_back();
  // The slot may still hold an older frame's widget, so every field has to be assigned below.
  RecordedWidget& slot = drawing_[drawing_count_++];
  slot.kind = widget.kind;
  slot.rect = widget.screen;
  RichText::Parse(widget.text, widget.kind == OverlayWidgetKind::Label, slot.text, segments_);
  slot.font_size = widget.font_size;
  slot.value = widget.value;
  slot.color = widget.color;
  slot.texture = widget.texture;
}

bool RecordingOverlay::TakePress(std::string_view text) {
  const auto it = std::find(presses_.begin(), presses_.end(), text);
  if (it == presses_.end()) return false;
  // Erases one entry only, so a label queued twice presses two widgets.
  presses_.erase(it);
  return true;
}

bool RecordingOverlay::TakeTap(const OverlayRect& rect) {
  if (!tap_ || !rect.Contains(tap_down_) || !rect.Contains(tap_up_)) return false;
  // The first match uses up the tap, so a later widget over the same point does not get it.
  tap_ = false;
  return true;
}

float RecordingOverlay::Draw(const OverlayWidget& widget) {
  Record(widget);
  switch (widget.kind) {
    case OverlayWidgetKind::Button:
      return TakePress(widget.text) || TakeTap(widget.screen) ? 1.0f : 0.0f;
    case OverlayWidgetKind::Toggle:
      return TakePress(widget.text) || TakeTap(widget.screen) ? 1.0f - widget.value : widget.value;
    case OverlayWidgetKind::Slider: {
      // Counts every slider drawn, whether or not a slide targets it, so indexes follow drawing
      // order.
      const std::size_t index = sliders_drawn_++;
      for (const Slide& slide : slides_)
        if (slide.index == index) return slide.value;
      return widget.value;
    }
    default:
      return 0;
  }
}

Vector2 RecordingOverlay::Open(const OverlayWidget& container) {
  Record(container);
  return container.scroll;
}

}  // namespace Engine
