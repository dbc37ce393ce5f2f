/*
 * Pulls a version number out of a store page's markup and decides whether it beats the running
 * one. Both steps lean on IsVersion, so text that fails that test is neither returned nor counted
 * as newer.
 */
#include "services/StoreVersion.h"

#include "engine/format/Ascii.h"
#include "engine/format/Version.h"

namespace TOLM {

std::optional<std::string> StoreVersion::Find(std::string_view page) {
  const std::size_t marker = page.find(kMarker);
  if (marker == std::string_view::npos || marker == 0) return std::nullopt;
  const std::string_view tail = page.substr(marker + kMarker.size(), kSearchLength);
  for (std::size_t open = tail.find('>'); open != std::string_view::npos;
       open = tail.find('>', open + 1)) {
    // With the tail "/div><span>8.1</span>" the first '>' is followed by '<' and skipped, while
    // the second yields "8.1".
    if (open + 1 >= tail.size() || !Engine::Ascii::IsDigit(tail[open + 1])) continue;
    const std::size_t close = tail.find('<', open + 1);
    // A version cut off by the end of the search is no version.
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view text = tail.substr(open + 1, close - open - 1);
    if (!IsVersion(text)) return std::nullopt;
    return std::string(text);
  }
  return std::nullopt;
}

bool StoreVersion::IsVersion(std::string_view text) {
  const auto version = Engine::Version::Parse(text);
  return version && version->Parts().size() >= 2 && version->Parts().size() <= 4;
}

bool StoreVersion::IsNewer(std::string_view offered, std::string_view running) {
  // Running 1.2 against an offered 1.2.0 counts as an update, since the absent third part ranks
  // below 0.
  if (!IsVersion(offered) || !IsVersion(running)) return false;
  return Engine::Version::Compare(*Engine::Version::Parse(running),
                                  *Engine::Version::Parse(offered),
                                  Engine::Version::Missing::Lowest) < 0;
}

}  // namespace TOLM
