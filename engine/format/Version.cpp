/*
 * Reads dotted version text into numeric parts, prints it back and orders versions. Comparing two
 * texts parses both first and falls back on whether each one parsed; otherwise the first differing
 * part decides, and `missing` matters only when one version is a prefix of the other.
 */
#include "engine/format/Version.h"

#include <algorithm>
#include <charconv>

#include "engine/format/Ascii.h"

namespace Engine {
namespace {

std::optional<std::uint32_t> ParsePart(std::string_view part) {
  // from_chars alone would accept "5a" as 5 by stopping at the letter, so all characters are
  // checked first. What remains for it to reject is a number too large for 32 bits.
  if (part.empty() || !std::all_of(part.begin(), part.end(), Ascii::IsDigit)) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc{}) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Version> Version::Parse(std::string_view text) {
  text = Ascii::Trim(text);
  std::vector<std::uint32_t> parts;
  for (;;) {
    const std::size_t dot = text.find('.');
    // Without a dot, substr takes all that is left. "1." leaves an empty text for the next round,
    // which ParsePart refuses.
    const auto part = ParsePart(text.substr(0, dot));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    if (dot == std::string_view::npos) return Version(std::move(parts));
    text.remove_prefix(dot + 1);
  }
}

std::string Version::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (i > 0) text += '.';
    text += std::to_string(parts_[i]);
  }
  return text;
}

std::weak_ordering Version::Compare(const Version& a, const Version& b, Missing missing) {
  const std::size_t common = std::min(a.parts_.size(), b.parts_.size());
  for (std::size_t i = 0; i < common; ++i)
    if (a.parts_[i] != b.parts_[i]) return a.parts_[i] <=> b.parts_[i];
  // The shared parts are equal here, so the shorter version is the lower one.
  if (missing == Missing::Lowest) return a.parts_.size() <=> b.parts_.size();
  const auto& longer = a.parts_.size() > b.parts_.size() ? a.parts_ : b.parts_;
  const bool rest_is_zero = std::all_of(longer.begin() + static_cast<std::ptrdiff_t>(common),
                                        longer.end(), [](std::uint32_t part) { return part == 0; });
  if (rest_is_zero) return std::weak_ordering::equivalent;
  return a.parts_.size() > b.parts_.size() ? std::weak_ordering::greater : std::weak_ordering::less;
}

std::weak_ordering Version::Compare(std::string_view a, std::string_view b, Missing missing) {
  const auto version_a = Parse(a);
  const auto version_b = Parse(b);
  if (version_a && version_b) return Compare(*version_a, *version_b, missing);
  // false orders below true: a real version beats junk, and two junk texts are equal.
  return version_a.has_value() <=> version_b.has_value();
}

}  // namespace Engine
