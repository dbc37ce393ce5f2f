#include "services/Utf8Cut.h"

namespace TOLM {

std::string_view Utf8Cut(std::string_view text, std::size_t max_characters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes belong to the character before them.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == max_characters) return text.substr(0, i);
    ++characters;
  }
  return text;
}

}  // namespace TOLM
