#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace Engine {

// One styled piece of one line, placed from the line's left edge.
struct TextRun {
  std::uint32_t offset = 0;  // into the plain text
  std::uint32_t length = 0;
  std::uint32_t segment = 0;
  float x = 0;
  float width = 0;
};

struct TextLine {
  std::uint32_t first_run = 0;
  std::uint32_t run_count = 0;
  float width = 0;
};

// Breaks styled plain text into lines at one size, measured by TextMeasurer::Current(). Lines
// break at '\n' and, when a maximum width is given, between words (a word wider than the line
// keeps a line of its own). Reuses its buffers.
class TextLayout {
 public:
  void Build(std::string_view plain, const std::vector<TextSegment>& segments, float size,
             bool bold, float max_width);

  const std::vector<TextLine>& Lines() const { return lines_; }
  const std::vector<TextRun>& Runs() const { return runs_; }
  float LineHeight() const { return line_height_; }
  float Width() const { return width_; }
  float Height() const { return line_height_ * static_cast<float>(lines_.size()); }

 private:
  void Wrap(std::size_t begin, std::size_t end);
  void AddLine(std::size_t begin, std::size_t end);
  float Measure(std::size_t begin, std::size_t end) const;
  float PieceWidth(std::size_t segment, std::size_t begin, std::size_t end) const;
  // Calls piece(segment index, begin, end) for each stretch of one segment inside [begin, end).
  template <class Piece>
  void ForEachPiece(std::size_t begin, std::size_t end, Piece&& piece) const;

  std::string_view plain_;
  const std::vector<TextSegment>* segments_ = nullptr;
  float size_ = 0;
  bool bold_ = false;
  float max_width_ = 0;
  float line_height_ = 0;
  float width_ = 0;
  std::vector<TextLine> lines_;
  std::vector<TextRun> runs_;
};

}  // namespace Engine
