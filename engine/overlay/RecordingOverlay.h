#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/overlay/Overlay.h"
#include "engine/ui/RichText.h"

namespace Engine {

// A widget as the recording overlay saw it.
struct RecordedWidget {
  OverlayWidgetKind kind = OverlayWidgetKind::Label;
  OverlayRect rect;  // on the screen, clipped by its containers
  std::string text;  // without rich-text tags
  float font_size = 0;
  float value = 0;  // toggle state (0 or 1) or slider value, as drawn
  Color color;
  TextureId texture = kNoTexture;  // images; their text is the sprite's name
};

// The headless overlay: draws nothing and records each frame's widgets, so tests can read them
// and press buttons or move sliders by what they show. A real tap presses the first button or
// toggle of the frame it ends in whose rect holds both where it went down and where it came up.
class RecordingOverlay : public Overlay {
 public:
  // The widgets of the last finished frame, in drawing order.
  std::span<const RecordedWidget> Widgets() const;
  // The first widget of the last finished frame showing exactly `text` (nullptr if none).
  const RecordedWidget* Find(std::string_view text) const;
  // The first button or toggle showing `label` in the next frame reports a press.
  void PressNextFrame(std::string label);
  // The slider drawn `index`-th (from 0) in the next frame reports `value`.
  void SlideNextFrame(std::size_t index, float value);

 protected:
  float Draw(const OverlayWidget& widget) override;
  Vector2 Open(const OverlayWidget& container) override;
  void Close(OverlayWidgetKind) override {}
  void OnBeginFrame() override;
  void OnEndFrame() override;

 private:
  struct Slide {
    std::size_t index;
    float value;
  };

  void Record(const OverlayWidget& widget);
  bool TakePress(std::string_view text);
  bool TakeTap(const OverlayRect& rect);

  // Slots are reused frame after frame, so recording does not allocate once warmed up.
  std::vector<RecordedWidget> drawing_, finished_;
  std::size_t drawing_count_ = 0, finished_count_ = 0;
  std::size_t sliders_drawn_ = 0;
  std::vector<std::string> presses_next_, presses_;
  std::vector<Slide> slides_next_, slides_;
  std::vector<TextSegment> segments_;
  bool tap_ = false;
  Vector2 tap_down_, tap_up_;  // top-left origin
};

}  // namespace Engine
