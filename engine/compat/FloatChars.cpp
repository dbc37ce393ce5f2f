/*
 * Writes floating point numbers as the shortest decimal text that reads back as the same value,
 * and parses them, with the results of std::to_chars and std::from_chars but on top of snprintf,
 * strtof and strtod. Writing turns the value into Digits, lays them out as fixed or scientific
 * text and copies that into the caller's range. Parsing first finds where the number ends by its
 * own rules and converts just that part, so the wider syntax strtod takes, such as leading spaces
 * or hexadecimal, is not let in.
 */
#include "engine/compat/FloatChars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace Engine::FloatChars {
namespace {

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^(exponent + 1), digits without a point.
struct Digits {
  bool negative = false;
  std::array<char, 24> digits{};
  int count = 0;
  // The power of ten of the first digit: 1234 has count 4 and exponent 3.
  int exponent = 0;
};

// A float is read by strtof, as rounding to double first and then to float can end one unit off.
template <typename T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

// Takes "%e" text: "-1.25e-03" gives negative, digits 125, count 3, exponent -3. The loop ends
// only at an 'e', so infinities and NaN must not come here.
Digits Decode(const char* p) {
  Digits out;
  out.negative = *p == '-';
  if (out.negative) ++p;
  for (; *p != 'e'; ++p)
    if (*p != '.') out.digits[static_cast<std::size_t>(out.count++)] = *p;
  out.exponent = std::atoi(p + 1);
  return out;
}

// The same number of digits, one unit larger in the last.
Digits Increment(Digits d) {
  int i = d.count - 1;
  for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
    d.digits[static_cast<std::size_t>(i)] = '0';
  if (i >= 0) {
    ++d.digits[static_cast<std::size_t>(i)];
  } else {
    // All were nines and are zeros by now: 999 with exponent 2 becomes 100 with exponent 3, which
    // is 1000.
    d.digits[0] = '1';
    ++d.exponent;
  }
  return d;
}

template <typename T>
bool ReadsBack(const Digits& d, T value) {
  // Digits 125 with exponent -3 are written "0.125e-2". The precision limits how much of the array
  // is read, as it is not kept as a terminated string.
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "%s0.%.*se%d", d.negative ? "-" : "", d.count,
                d.digits.data(), d.exponent + 1);
  return ReadBack<T>(text.data()) == value;
}

// "%.*e" rounds correctly, so the first precision whose text reads back is the shortest. At a
// power of two the gap below is half the gap above: the nearest text may miss while the one
// above it still reads back, and std::to_chars takes that one.
template <typename T>
Digits ShortestDigits(T value) {
  std::array<char, 48> text{};
  int frexp_exponent = 0;
  // frexp gives a fraction from 0.5 up to 1, and exactly 0.5 only for a power of two.
  const bool power_of_two = std::fabs(std::frexp(value, &frexp_exponent)) == T{0.5};
  Digits out;
  // Precision counts the digits after the first, so the last round has max_digits10 digits, enough
  // to read back any finite value.
  for (int precision = 0; precision < std::numeric_limits<T>::max_digits10; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision, static_cast<double>(value));
    out = Decode(text.data());
    if (ReadBack<T>(text.data()) == value) break;
    if (power_of_two) {
      if (const Digits above = Increment(out); ReadsBack(above, value)) {
        // The carry may have left zeros at the end; they are dropped below, down to one digit.
        out = above;
        break;
      }
    }
  }
  while (out.count > 1 && out.digits[static_cast<std::size_t>(out.count - 1)] == '0') --out.count;
  return out;
}

// Writes all of the text or nothing, and adds no terminator.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size())
    return {last, std::errc::value_too_large};
  return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

std::string Special(double value) {
  // The sign bit is asked for because comparing a NaN with 0 is always false.
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return {};
}

std::string ScientificText(const Digits& d) {
  std::string text;
  if (d.negative) text += '-';
  text += d.digits[0];
  if (d.count > 1) {
    text += '.';
    text.append(d.digits.data() + 1, static_cast<std::size_t>(d.count - 1));
  }
  std::array<char, 8> exponent{};
  // A sign and at least two digits: 5 gives "e+05", -324 gives "e-324".
  std::snprintf(exponent.data(), exponent.size(), "e%+03d", d.exponent);
  return text + exponent.data();
}

template <typename T>
std::string FixedText(const Digits& d, T value) {
  // An integer past the digits: the exact value, as printf's %f would write it.
  if (d.exponent >= d.count) {
    // The float 1073741824 has the shortest digits 10737418 and exponent 9; padding them with
    // zeros would write 1073741800. The largest double has 309 digits, so the buffer holds it.
    std::array<char, 400> text{};
    std::snprintf(text.data(), text.size(), "%.0f", static_cast<double>(value));
    return text.data();
  }
  std::string text;
  if (d.negative) text += '-';
  if (d.exponent < 0) {
    text += "0.";
    // Digits 125 with exponent -3 get two zeros after the point: 0.00125.
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    text.append(d.digits.data(), static_cast<std::size_t>(d.count));
    return text;
  }
  // Digits 125 with exponent 1 split after two digits: 12.5.
  text.append(d.digits.data(), static_cast<std::size_t>(d.exponent + 1));
  if (d.count > d.exponent + 1) {
    text += '.';
    text.append(d.digits.data() + d.exponent + 1,
                static_cast<std::size_t>(d.count - d.exponent - 1));
  }
  return text;
}

// The length of the fixed text, without writing out a long integer.
std::size_t FixedLength(const Digits& d) {
  // Must agree with FixedText, as the choice of form rests on it: 0.00125 counts 2 + 2 + 3 = 7.
  const std::size_t sign = d.negative ? 1 : 0;
  if (d.exponent >= d.count - 1) return sign + static_cast<std::size_t>(d.exponent + 1);
  if (d.exponent < 0) return sign + 2 + static_cast<std::size_t>(-d.exponent - 1 + d.count);
  return sign + static_cast<std::size_t>(d.count + 1);
}

template <typename T>
std::to_chars_result WriteShortest(char* first, char* last, T value) {
  if (std::string special = Special(value); !special.empty()) return Put(first, last, special);
  const Digits d = ShortestDigits(value);
  const std::string scientific = ScientificText(d);
  // A tie goes to the fixed form: 10000 is as long as 1e+04 and stays 10000, while 100000 becomes
  // 1e+05.
  if (FixedLength(d) <= scientific.size()) return Put(first, last, FixedText(d, value));
  return Put(first, last, scientific);
}

template <typename T>
std::to_chars_result WriteScientific(char* first, char* last, T value) {
  if (std::string special = Special(value); !special.empty()) return Put(first, last, special);
  return Put(first, last, ScientificText(ShortestDigits(value)));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// `word` must be in lower case letters, since setting bit 0x20 lowers only the text's side.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
  for (; *word; ++p, ++word)
    if (p == last || (*p | 0x20) != *word) return false;
  return true;
}

// The end of the longest number at p, with whether it has a nonzero digit; p itself when none.
const char* ScanDecimal(const char* p, const char* last, bool& nonzero) {
  const char* start = p;
  int digits = 0;
  for (; p != last && IsDigit(*p); ++p, ++digits) nonzero |= *p != '0';
  if (p != last && *p == '.') {
    ++p;
    for (; p != last && IsDigit(*p); ++p, ++digits) nonzero |= *p != '0';
  }
  if (digits == 0) return start;
  if (p != last && (*p == 'e' || *p == 'E')) {
    // Looks ahead on its own pointer: in "2e+x" no digit follows the sign, so the number ends
    // after the 2.
    const char* e = p + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && IsDigit(*e)) {
      while (e != last && IsDigit(*e)) ++e;
      p = e;
    }
  }
  return p;
}

const char* ScanSpecial(const char* p, const char* last) {
  // The longer word goes first, or "infinity" would end after "inf".
  if (StartsWithNoCase(p, last, "infinity")) return p + 8;
  if (StartsWithNoCase(p, last, "inf")) return p + 3;
  if (!StartsWithNoCase(p, last, "nan")) return p;
  const char* end = p + 3;
  if (end != last && *end == '(') {
    const char* q = end + 1;
    while (q != last && (IsDigit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_'))
      ++q;
    // Without the closing bracket only "nan" is taken: "nan(ab" ends after three characters.
    if (q != last && *q == ')') return q + 1;
  }
  return end;
}

template <typename T>
std::from_chars_result ParseNumber(const char* first, const char* last, T& value) {
  const char* p = first;
  // Only a minus is skipped; a leading plus matches nothing below and is an invalid argument.
  if (p != last && *p == '-') ++p;
  bool nonzero = false;
  const char* end = ScanDecimal(p, last, nonzero);
  const bool special = end == p;
  if (special) end = ScanSpecial(p, last);
  if (end == p) return {first, std::errc::invalid_argument};
  // The copy supplies the terminator strtof and strtod need, which the caller's range may lack.
  const std::string text(first, end);
  const T read = ReadBack<T>(text.c_str());
  // Out of range as std::from_chars has it: too large, or a nonzero number read as zero.
  if (!special && (std::isinf(read) || (read == 0 && nonzero)))
    return {end, std::errc::result_out_of_range};
  // Set on success only: "1e999" leaves the caller's value alone, though the returned pointer is
  // past the number.
  value = read;
  return {end, std::errc{}};
}

}  // namespace

// Kept apart from the double overload: 0.1f gives 0.1, but widened to double it would give
// 0.10000000149011612.
std::to_chars_result Shortest(char* first, char* last, float value) {
  return WriteShortest(first, last, value);
}
std::to_chars_result Shortest(char* first, char* last, double value) {
  return WriteShortest(first, last, value);
}
std::to_chars_result ShortestScientific(char* first, char* last, float value) {
  return WriteScientific(first, last, value);
}
std::to_chars_result ShortestScientific(char* first, char* last, double value) {
  return WriteScientific(first, last, value);
}
// The type sets the range too: "1e39" is out of range here and fits a double.
std::from_chars_result Parse(const char* first, const char* last, float& value) {
  return ParseNumber(first, last, value);
}
std::from_chars_result Parse(const char* first, const char* last, double& value) {
  return ParseNumber(first, last, value);
}

}  // namespace Engine::FloatChars
