/*
 * Turns a string into positioned draw-list runs. The string is parsed into plain text and styled
 * segments, EnsureLayout() picks a size and breaks the lines, and Populate() aligns and emits
 * them. Changes that affect wrapping mark the layout dirty, and the line breaking waits until
 * ResolvedFontSize() or Populate() needs it. Size trials and preferred sizes go to a scratch
 * layout, so they leave the drawn one intact.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/ElementFrame.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float kTolerance = 0.01f;

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The segments and the runs of a built layout index into plain_, so a new parse must be followed
  // by Invalidate() before anything is drawn.
  RichText::Parse(text_, rich_, plain_, segments_);
  Invalidate();
}

void Text::SetRichText(bool rich) {
  if (rich == rich_) return;
  rich_ = rich;
  RichText::Parse(text_, rich_, plain_, segments_);
  Invalidate();
}

void Text::SetFontSize(int size) {
  if (size == font_size_) return;
  font_size_ = size;
  Invalidate();
}

void Text::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  Invalidate();
}

void Text::SetBestFit(bool best_fit) {
  if (best_fit == best_fit_) return;
  best_fit_ = best_fit;
  Invalidate();
}

void Text::SetBestFitSizes(int min_size, int max_size) {
  min_size_ = min_size;
  // Keeps the range from being empty: sizes 20 and 12 become 20 and 20.
  max_size_ = std::max(min_size, max_size);
  Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
  horizontal_ = overflow;
  Invalidate();
}

void Text::SetVerticalOverflow(VerticalOverflow overflow) {
  vertical_ = overflow;
  Invalidate();
}

int Text::ResolvedFontSize() {
  const RectTransform* element = Element();
  if (!element) return font_size_;
  EnsureLayout(element->Size());
  return resolved_size_;
}

float Text::PreferredWidth() {
  LayOut(scratch_, font_size_, 0);
  return scratch_.Width();
}

float Text::PreferredHeight() {
  const RectTransform* element = Element();
  // A width of 0 tells the layout not to wrap, which is also what happens without an element.
  const float wrap = element && horizontal_ == HorizontalOverflow::Wrap ? element->Size().x : 0;
  LayOut(scratch_, font_size_, wrap);
  return scratch_.Height();
}

void Text::LayOut(TextLayout& layout, int size, float max_width) const {
  layout.Build(plain_, segments_, static_cast<float>(size), bold_, max_width);
}

bool Text::Fits(int size, Vector2 box) {
  LayOut(scratch_, size, horizontal_ == HorizontalOverflow::Wrap ? box.x : 0);
  // The tolerance keeps rounding from rejecting text that fills the box exactly.
  return scratch_.Height() <= box.y + kTolerance && scratch_.Width() <= box.x + kTolerance;
}

void Text::EnsureLayout(Vector2 size) {
  if (!dirty_ && size == laid_size_) return;
  dirty_ = false;
  laid_size_ = size;
  resolved_size_ = font_size_;
  if (best_fit_) {
    // Fitting shrinks as the size grows, so search for the largest size that still fits.
    int low = min_size_, high = max_size_;
    while (low < high) {
      // Rounds up so that the range always shrinks: with 10 and 11 left it tries 11, while
      // rounding down would try 10 again and never end.
      const int middle = (low + high + 1) / 2;
      if (Fits(middle, size))
        low = middle;
      else
        high = middle - 1;
    }
    // The minimum itself is never tried, so it is the result even when no size fits.
    resolved_size_ = low;
  }
  // Laid out again because the last trial in the scratch layout may have been for another size.
  LayOut(layout_, resolved_size_, horizontal_ == HorizontalOverflow::Wrap ? size.x : 0);
}

std::size_t Text::VisibleLines(float height) const {
  const std::size_t lines = layout_.Lines().size();
  if (vertical_ == VerticalOverflow::Overflow || layout_.LineHeight() <= 0) return lines;
  // Only whole lines count: a height of 50 with lines of 20 gives 2. The maximum with 0 keeps a
  // negative height from being cast to an unsigned count.
  const auto fitting = static_cast<std::size_t>(
      std::max(0.0f, std::floor((height + kTolerance) / layout_.LineHeight())));
  return std::min(lines, fitting);
}

void Text::Populate(DrawList& list, const ElementFrame& frame) {
  const Rect r = frame.rect;
  EnsureLayout(r.Size());
  const float line_height = layout_.LineHeight();
  const std::size_t count = VisibleLines(r.height);
  const float block = line_height * static_cast<float>(count);
  // The upper edge of the visible block, with y growing upwards: in a rect from 0 to 100, a block
  // of 40 with factor 0.5 starts at 70.
  const float top = r.y + r.height - (r.height - block) * VerticalFactor(alignment_);
  const float scale = frame.PixelScale();
  TextStyle style;
  style.size_px = static_cast<float>(resolved_size_) * scale;
  style.outline_px = outline_width * scale;
  style.outline_color = DrawColor(outline_color, frame);
  const std::string_view plain = plain_;
  for (std::size_t l = 0; l < count; ++l) {
    const TextLine& line = layout_.Lines()[l];
    const float left = r.x + (r.width - line.width) * HorizontalFactor(alignment_);
    const float y = top - line_height * static_cast<float>(l);
    for (std::uint32_t i = 0; i < line.run_count; ++i) {
      const TextRun& run = layout_.Runs()[line.first_run + i];
      const TextSegment& segment = segments_[run.segment];
      // Must match the choice in TextLayout::PieceWidth(), or the runs would be drawn at widths
      // other than those measured.
      style.bold = bold_ || segment.bold;
      style.color = DrawColor(segment.colored ? segment.color : color, frame);
      list.AddText(plain.substr(run.offset, run.length), frame.ToScreen({left + run.x, y}), style,
                   1, frame.clip);
    }
  }
}

}  // namespace Engine
