/*
 * Turns floating-point values into text and back by working on their decimal digits instead of
 * doing arithmetic on the binary value. Formatting and rounding first set NaN and the infinities
 * aside, then break the value into a Decimal, round its digits in place if asked, and lay them out
 * as plain or scientific text. Round goes one step further and reads the rounded digits back as a
 * number. Parsing is separate: it filters the text first, because the underlying reader accepts
 * forms that are not wanted here and refuses a plus sign.
 */
#include "engine/format/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/compat/StdCompat.h"
#include "engine/format/Ascii.h"

namespace Engine::NumberText {
namespace {

constexpr int kPlainMinExponent = -4;
constexpr int kPlainMaxExponent = 14;

// value = digits[0].digits[1]digits[2]... * 10^exponent
struct Decimal {
  bool negative = false;
  std::array<char, 40> digits{};
  int count = 0;
  int exponent = 0;

  // Any position outside the stored digits reads as '0', so layout and rounding may ask for places
  // before the first digit or after the last. This is what pads 1500, stored as digits "15" with
  // exponent 3, to four figures.
  char DigitAt(std::int64_t index) const {
    return index >= 0 && index < count ? digits[static_cast<std::size_t>(index)] : '0';
  }
  bool IsZero() const {
    return std::all_of(digits.begin(), digits.begin() + count, [](char c) { return c == '0'; });
  }
};

// Null means the value is finite, so callers use the result both as the test and as the text.
template <typename T>
const char* SpecialName(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return nullptr;
}

// Needs a finite value: the loop below runs until it meets the 'e', which the text of NaN or an
// infinity lacks. 2.675 arrives as "2.675e+00" and leaves digits "2675", count 4, exponent 0.
template <typename T>
Decimal ShortestDigits(T value) {
  std::array<char, 64> text;
  const char* end = Compat::ToCharsScientific(text.data(), text.data() + text.size(), value).ptr;
  Decimal decimal;
  const char* p = text.data();
  decimal.negative = *p == '-';
  if (decimal.negative) ++p;
  for (; *p != 'e'; ++p)
    if (*p != '.') decimal.digits[static_cast<std::size_t>(decimal.count++)] = *p;
  ++p;  // 'e'
  // from_chars rejects a leading plus, so it is skipped; a minus stays for from_chars to read.
  if (*p == '+') ++p;
  std::from_chars(p, end, decimal.exponent);
  return decimal;
}

// Leaves the negative flag alone; FixedLayout drops the sign of a zero by itself.
void SetZero(Decimal& decimal) {
  decimal.digits[0] = '0';
  decimal.count = 1;
  decimal.exponent = 0;
}

// Decides half-to-even from the digits after the first `keep`. A 5 followed by a nonzero digit is
// above half; an exact half goes up only if the last kept digit is odd. With keep 0 that digit
// reads as '0', so 0.5 to no decimals goes down to 0.
bool RoundsUp(const Decimal& decimal, int keep) {
  const char first_dropped = decimal.DigitAt(keep);
  if (first_dropped != '5') return first_dropped > '5';
  for (int i = keep + 1; i < decimal.count; ++i)
    if (decimal.DigitAt(i) != '0') return true;
  return (decimal.DigitAt(keep - 1) - '0') % 2 == 1;
}

// Adds one to the last kept digit. Trailing nines are dropped instead of turned into zeros, since
// missing digits read as '0' anyway. If nothing but nines was kept, or no digit at all, the result
// is a single 1 one place higher: 9.99 to one decimal keeps "99", becomes "1" with exponent 1 and
// prints "10.0".
void Increment(Decimal& decimal) {
  int i = decimal.count - 1;
  for (; i >= 0 && decimal.DigitAt(i) == '9'; --i) --decimal.count;
  if (i >= 0) {
    ++decimal.digits[static_cast<std::size_t>(i)];
    return;
  }
  decimal.digits[0] = '1';
  decimal.count = 1;
  ++decimal.exponent;
}

void RoundToDecimals(Decimal& decimal, int decimals) {
  // The number of leading digits that survive, in 64 bits because a huge `decimals` would overflow
  // int. For 2.675 to two decimals it is 0 + 2 + 1 = 3, the dropped 5 is an exact half after an
  // odd 7, and "267" becomes "268".
  const std::int64_t keep = std::int64_t{decimal.exponent} + decimals + 1;
  if (keep >= decimal.count) return;
  // Even the first digit lies more than one place below the last kept position, as with 0.04 to no
  // decimals, so it cannot round up.
  if (keep < 0) {
    SetZero(decimal);
    return;
  }
  const bool up = RoundsUp(decimal, static_cast<int>(keep));
  decimal.count = static_cast<int>(keep);
  if (up)
    Increment(decimal);
  else if (decimal.count == 0)
    SetZero(decimal);
}

std::string FixedLayout(const Decimal& decimal, int decimals) {
  std::string text;
  if (decimal.negative && !decimal.IsZero()) text += '-';
  if (decimal.exponent < 0) text += '0';
  // Does nothing for a negative exponent, whose integer part is the '0' added above. The decimals
  // then start at index exponent + 1, so 0.0012, with exponent -3, reads two padding zeros before
  // its digits.
  for (std::int64_t i = 0; i <= decimal.exponent; ++i) text += decimal.DigitAt(i);
  if (decimals > 0) text += '.';
  for (std::int64_t i = 1; i <= decimals; ++i) text += decimal.DigitAt(decimal.exponent + i);
  return text;
}

std::string ScientificLayout(const Decimal& decimal) {
  std::string text;
  if (decimal.negative) text += '-';
  text += decimal.digits[0];
  if (decimal.count > 1) {
    text += '.';
    text.append(decimal.digits.data() + 1, static_cast<std::size_t>(decimal.count - 1));
  }
  text += decimal.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(decimal.exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

template <typename T>
std::string FormatShortest(T value) {
  if (const char* special = SpecialName(value)) return special;
  const Decimal decimal = ShortestDigits(value);
  if (decimal.exponent < kPlainMinExponent || decimal.exponent > kPlainMaxExponent)
    return ScientificLayout(decimal);
  // The digits left over after the integer part, so nothing is rounded or padded: 0.1 has 1 - 1 +
  // 1 = 1 decimal, while 1500 would give -2 and is held at 0.
  return FixedLayout(decimal, std::max(0, decimal.count - 1 - decimal.exponent));
}

template <typename T>
std::string FormatRounded(T value, int decimals, int shift, std::string_view suffix) {
  if (const char* special = SpecialName(value)) return special;
  decimals = std::max(0, decimals);
  Decimal decimal = ShortestDigits(value);
  // Moving the exponent multiplies by a power of ten without binary error. Zero must keep exponent
  // 0, or a percentage would print as "000.0 %".
  if (!decimal.IsZero()) decimal.exponent += shift;
  RoundToDecimals(decimal, decimals);
  return FixedLayout(decimal, decimals).append(suffix);
}

template <typename T>
T Round(T value, int decimals) {
  if (SpecialName(value)) return value;
  Decimal decimal = ShortestDigits(value);
  RoundToDecimals(decimal, std::max(0, decimals));
  std::array<char, 64> text;
  char* p = text.data();
  if (decimal.negative) *p++ = '-';
  p = std::copy_n(decimal.digits.begin(), decimal.count, p);
  *p++ = 'e';
  // The digits are written as a whole number without a point, so the exponent shrinks by the
  // digits after the first: 2.68 becomes "268e-2".
  p = std::to_chars(p, text.end(), decimal.exponent - (decimal.count - 1)).ptr;
  T rounded{};
  Compat::FromChars(text.data(), p, rounded);
  return rounded;
}

template <typename T>
std::optional<T> ParseSpecial(std::string_view text) {
  if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<T>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
  return std::nullopt;
}

}  // namespace

std::string Format(float value) {
  return FormatShortest(value);
}
std::string Format(double value) {
  return FormatShortest(value);
}

std::string FormatFixed(float value, int decimals) {
  return FormatRounded(value, decimals, 0, "");
}
std::string FormatFixed(double value, int decimals) {
  return FormatRounded(value, decimals, 0, "");
}

std::string FormatPercent(float value, int decimals) {
  return FormatRounded(value, decimals, 2, " %");
}
std::string FormatPercent(double value, int decimals) {
  return FormatRounded(value, decimals, 2, " %");
}

float RoundHalfToEven(float value, int decimals) {
  return Round(value, decimals);
}
double RoundHalfToEven(double value, int decimals) {
  return Round(value, decimals);
}

template <Number T>
std::optional<T> Parse(std::string_view text) {
  text = Ascii::Trim(text);
  const bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  // Without this, "+-5" would pass as -5 once the plus is gone.
  if (plus && text.starts_with('-')) return std::nullopt;
  if constexpr (std::floating_point<T>)
    if (auto special = ParseSpecial<T>(text)) return special;
  // from_chars takes a minus only, and its float grammar also reads "inf" and "nan".
  const std::string_view unsigned_part = text.starts_with('-') ? text.substr(1) : text;
  if (unsigned_part.empty() || !(Ascii::IsDigit(unsigned_part[0]) || unsigned_part[0] == '.'))
    return std::nullopt;
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = Compat::FromChars(text.data(), end, value);
  // Stopping early means trailing characters, so "12abc" gives nothing instead of 12.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// The template body is visible only here, so a further number type needs its own line in this
// list.
template std::optional<int> Parse<int>(std::string_view);
template std::optional<long> Parse<long>(std::string_view);
template std::optional<long long> Parse<long long>(std::string_view);
template std::optional<unsigned> Parse<unsigned>(std::string_view);
template std::optional<unsigned long> Parse<unsigned long>(std::string_view);
template std::optional<unsigned long long> Parse<unsigned long long>(std::string_view);
template std::optional<float> Parse<float>(std::string_view);
template std::optional<double> Parse<double>(std::string_view);

}  // namespace Engine::NumberText
