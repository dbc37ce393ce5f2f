/*
 * Breaks text in two steps: Build() splits it at newlines, and Wrap() fills lines word by word
 * within each part. AddLine() then cuts a finished line at segment borders into runs. Measuring
 * and cutting share ForEachPiece() and PieceWidth(), so a line's recorded width agrees with the
 * width tested for wrapping.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/TextMeasurer.h"

namespace Engine {

void TextLayout::Build(std::string_view plain, const std::vector<TextSegment>& segments, float size,
                       bool bold, float max_width) {
  // Only the view and the pointer are kept, not copies; the stored runs are offsets and stay
  // meaningful only for this same text.
  plain_ = plain;
  segments_ = &segments;
  size_ = size;
  bold_ = bold;
  max_width_ = max_width;
  line_height_ = TextMeasurer::Current().LineHeight(size);
  width_ = 0;
  lines_.clear();
  runs_.clear();
  std::size_t begin = 0;
  while (true) {
    // Without a further newline the end is the text's size. Empty text thus gives one empty line,
    // and "a\n" gives two lines.
    const std::size_t end = std::min(plain.find('\n', begin), plain.size());
    Wrap(begin, end);
    if (end == plain.size()) break;
    begin = end + 1;
  }
}

void TextLayout::Wrap(std::size_t begin, std::size_t end) {
  std::size_t start = begin;     // of the line being filled
  std::size_t filled = begin;    // end of its last word
  std::size_t position = begin;  // where the next word is looked for
  while (position < end) {
    std::size_t word = position;
    while (word < end && plain_[word] == ' ') ++word;
    if (word == end) break;
    const std::size_t word_end = std::min(plain_.find(' ', word), end);
    // The first word is never broken off, however wide. With 10 units per character and a maximum
    // of 50, "aa bb cc" keeps "aa bb" at exactly 50 and moves "cc" down.
    if (max_width_ > 0 && filled > start && Measure(start, word_end) > max_width_) {
      AddLine(start, filled);
      // Starting at the word drops the spaces at the break.
      start = word;
    }
    filled = word_end;
    position = word_end;
  }
  // Also runs for an empty stretch, so that blank lines keep their height. Trailing spaces are
  // left out because filled stops at the last word.
  AddLine(start, filled);
}

template <class Piece>
void TextLayout::ForEachPiece(std::size_t begin, std::size_t end, Piece&& piece) const {
  const std::vector<TextSegment>& segments = *segments_;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::size_t s0 = segments[i].offset, s1 = s0 + segments[i].length;
    const std::size_t a = std::max(begin, s0), b = std::min(end, s1);
    // Segments that do not overlap the range give an empty or reversed stretch and are skipped.
    if (a < b) piece(i, a, b);
  }
}

float TextLayout::PieceWidth(std::size_t segment, std::size_t begin, std::size_t end) const {
  const bool bold = bold_ || (*segments_)[segment].bold;
  return TextMeasurer::Current().Measure(plain_.substr(begin, end - begin), size_, bold).x;
}

float TextLayout::Measure(std::size_t begin, std::size_t end) const {
  float width = 0;
  ForEachPiece(begin, end, [&](std::size_t segment, std::size_t a, std::size_t b) {
    width += PieceWidth(segment, a, b);
  });
  return width;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  TextLine line{static_cast<std::uint32_t>(runs_.size()), 0, 0};
  ForEachPiece(begin, end, [&](std::size_t segment, std::size_t a, std::size_t b) {
    const float w = PieceWidth(segment, a, b);
    runs_.push_back({static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b - a),
                     static_cast<std::uint32_t>(segment), line.width, w});
    line.width += w;
    ++line.run_count;
  });
  width_ = std::max(width_, line.width);
  lines_.push_back(line);
}

}  // namespace Engine
