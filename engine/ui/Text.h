#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

// A text laid out inside its element: wrapped between words, aligned nine ways, optionally
// shrunk to the largest size that fits. Each styled piece of each line becomes one draw-list
// text run (runs stay upright; element rotation moves them but does not turn them). The layout
// is redone only when the text, its settings or the element's size change.
class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  // Truncate drops the lines that do not fit entirely.
  enum class VerticalOverflow { Truncate, Overflow };

  Color outline_color = Color::Black();
  float outline_width = 0;  // reference units; 0 draws no outline

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  int FontSize() const { return font_size_; }
  void SetFontSize(int size);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  bool BestFit() const { return best_fit_; }
  void SetBestFit(bool best_fit);
  int MinSize() const { return min_size_; }
  int MaxSize() const { return max_size_; }
  void SetBestFitSizes(int min_size, int max_size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  void SetHorizontalOverflow(HorizontalOverflow overflow);
  void SetVerticalOverflow(VerticalOverflow overflow);
  bool RichTextEnabled() const { return rich_; }
  void SetRichText(bool rich);

  // The size used for drawing (best fit applied), for the element's current size.
  int ResolvedFontSize();
  // Width of the widest line unwrapped, and height of the text wrapped to the element's width,
  // both at the font size.
  float PreferredWidth();
  float PreferredHeight();

  void Populate(DrawList& list, const ElementFrame& frame) override;

 private:
  void Invalidate() { dirty_ = true; }
  void EnsureLayout(Vector2 size);
  void LayOut(TextLayout& layout, int size, float max_width) const;
  bool Fits(int size, Vector2 box);
  std::size_t VisibleLines(float height) const;

  std::string text_;
  int font_size_ = 14;
  bool bold_ = false;
  bool best_fit_ = false;
  int min_size_ = 10;
  int max_size_ = 40;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow horizontal_ = HorizontalOverflow::Wrap;
  VerticalOverflow vertical_ = VerticalOverflow::Truncate;
  bool rich_ = true;

  bool dirty_ = true;
  Vector2 laid_size_;
  int resolved_size_ = 0;
  std::string plain_;
  std::vector<TextSegment> segments_;
  TextLayout layout_;
  TextLayout scratch_;  // best-fit trials and preferred sizes
};

}  // namespace Engine
