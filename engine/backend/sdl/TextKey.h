#pragma once
#include <string>
#include <string_view>
#include <tuple>

namespace Engine {

// A line of text at one pixel size, weight and outline, as cached glyph runs and measures are
// keyed. TextKeyLess compares keys with views, so looking one up does not copy the text.
struct TextKey {
  std::string text;
  int size_px = 0;
  bool bold = false;
  int outline_px = 0;
};

struct TextKeyView {
  std::string_view text;
  int size_px = 0;
  bool bold = false;
  int outline_px = 0;
};

struct TextKeyLess {
  using is_transparent = void;

  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return Tie(a) < Tie(b);
  }

 private:
  template <class K>
  static auto Tie(const K& k) {
    return std::tuple<std::string_view, int, bool, int>(k.text, k.size_px, k.bold, k.outline_px);
  }
};

}  // namespace Engine
