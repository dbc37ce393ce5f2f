// Text markup, which comes with the translated texts.
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string plain;
  std::vector<Engine::TextSegment> segments;
  Engine::RichText::Parse(Fuzz::Text(data, size), true, plain, segments);
  // Tags are only ever taken out, and the segments cover the plain text end to end.
  if (plain.size() > size) __builtin_trap();
  std::size_t end = 0;
  for (const Engine::TextSegment& segment : segments) {
    if (segment.offset != end) __builtin_trap();
    end += segment.length;
  }
  if (end != plain.size()) __builtin_trap();
  Engine::Color color;
  (void)Engine::RichText::ParseColor(Fuzz::Text(data, size), color);
  return 0;
}
