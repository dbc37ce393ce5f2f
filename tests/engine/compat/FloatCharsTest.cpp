/*
 * Compares the text and values of FloatChars with std::to_chars and std::from_chars, bit for bit
 * where that matters. Random words become floats and doubles through FromBits, and fixed lists add
 * the edge cases. The comparing helpers and their tests are compiled only where the library
 * defines __cpp_lib_to_chars. The last two tests need no reference, so they run everywhere. The
 * random seeds are fixed, so a failing value comes up again on the next run.
 */
#include "engine/compat/FloatChars.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <version>

namespace Engine {
namespace {

// A float takes the low 32 bits of the word. Copying the bytes keeps every pattern as it is, so
// random input also yields NaNs, infinities and subnormal values.
template <typename T>
T FromBits(std::uint64_t bits) {
  if constexpr (sizeof(T) == 4) {
    const auto narrow = static_cast<std::uint32_t>(bits);
    T value;
    std::memcpy(&value, &narrow, sizeof value);
    return value;
  } else {
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
}

// The stand-ins must give exactly the standard's text and values; where the standard library has
// them (desktop), every case is checked against it.
#if defined(__cpp_lib_to_chars)

template <typename T>
void ExpectSameText(T value) {
  std::array<char, 512> ours{}, theirs{};
  const auto a = FloatChars::Shortest(ours.data(), ours.data() + ours.size(), value);
  const auto b = std::to_chars(theirs.data(), theirs.data() + theirs.size(), value);
  // Neither writer is relied on to end its text with a zero, so the strings are cut at the
  // returned pointers. A failed ASSERT leaves only this helper; the caller's loop goes on to its
  // next value.
  ASSERT_EQ(std::string(ours.data(), a.ptr), std::string(theirs.data(), b.ptr));
  const auto c = FloatChars::ShortestScientific(ours.data(), ours.data() + ours.size(), value);
  const auto d = std::to_chars(theirs.data(), theirs.data() + theirs.size(), value,
                               std::chars_format::scientific);
  ASSERT_EQ(std::string(ours.data(), c.ptr), std::string(theirs.data(), d.ptr));
}

// The exponents start at the smallest subnormal: for float -125 - 24 = -149, and they run up to
// 127. The whole numbers go 1, 17, 177, 1777 and on until the type overflows to infinity, which
// ends the loop.
template <typename T>
void ExpectSameTextForBits(std::mt19937_64& random, int count) {
  for (int i = 0; i < count; ++i) ExpectSameText(FromBits<T>(random()));
  // Powers of two have a narrower gap below them than above.
  for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
       e < std::numeric_limits<T>::max_exponent; ++e)
    ExpectSameText(std::ldexp(T{1}, e));
  // Whole numbers past the float's digits are written out exactly when fixed is shorter.
  for (T v = 1; !std::isinf(v); v = v * T{10} + T{7}) ExpectSameText(v);
}

TEST(FloatCharsTest, ShortestTextIsTheStandardsForEveryKindOfValue) {
  std::mt19937_64 random(11);
  ExpectSameTextForBits<float>(random, 200000);
  ExpectSameTextForBits<double>(random, 200000);
  for (double v :
       {0.0, -0.0, 1e21, 1e22, 123456789.0, 0.1, 5e-324, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    ExpectSameText(v);
}

template <typename T>
void ExpectSameParse(std::string_view text) {
  // Both results start at 42, so a parser that writes to its output where the other leaves it
  // alone shows up in the comparison below.
  T ours = T{42}, theirs = T{42};
  const char* end = text.data() + text.size();
  const auto a = FloatChars::Parse(text.data(), end, ours);
  const auto b = std::from_chars(text.data(), end, theirs);
  EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
  EXPECT_EQ(a.ec, b.ec) << text;
  // NaN never equals itself and its bits may differ, so only being NaN is asked. Other values are
  // compared as bytes, because == would take -0 for 0.
  if (std::isnan(theirs))
    EXPECT_TRUE(std::isnan(ours)) << text;
  else
    EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0)
        << text << ": " << ours << " vs " << theirs;
}

TEST(FloatCharsTest, ParseReadsAsMuchAndTheSameAsTheStandard) {
  // Many of these test where reading stops as well as the value: "1e" ends after the 1, "0x10"
  // after the 0 and "12,5" before the comma.
  const char* cases[] = {
      "0",
      "-0",
      "1",
      "1.5",
      ".5",
      "5.",
      ".",
      "-",
      "-.",
      "+1",
      " 1",
      "1e5",
      "1e",
      "1e+",
      "1E-3x",
      "1.5e+07rest",
      "0x10",
      "00012",
      "3.4028235e38",
      "3.5e38",
      "1e-46",
      "1e400",
      "-1e400",
      "1e-400",
      "4.9406564584124654e-324",
      "2.4703282292062328e-324",
      "inf",
      "-INF",
      "Infinity",
      "infinit",
      "nan",
      "NaN(abc_1)",
      "nan(",
      "nan(x",
      "0.30000000000000004",
      "12,5",
      "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797"
      "75872070963302864166928879109465555478519404026306574886715058206819089020007083836762738548"
      "45817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711"
      "559699508093042880177904174497791",
      "0.000000000000000000000000000000000000000000001401298464324817070923729583289916131280",
  };
  // The types differ in range: 3.5e38 is too large for a float but an ordinary double.
  for (const char* c : cases) {
    ExpectSameParse<float>(c);
    ExpectSameParse<double>(c);
  }
}

#endif

TEST(FloatCharsTest, TextReadsBackToTheSameBits) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 50000; ++i) {
    const double value = FromBits<double>(random());
    // The text of a NaN doesn't carry all its bits, so it can't be expected to read back the same.
    if (std::isnan(value)) continue;
    std::array<char, 512> text{};
    const auto written = FloatChars::Shortest(text.data(), text.data() + text.size(), value);
    double back = 0;
    FloatChars::Parse(text.data(), written.ptr, back);
    ASSERT_EQ(std::memcmp(&back, &value, sizeof back), 0) << text.data();
  }
}

TEST(FloatCharsTest, TooSmallABufferIsRefused) {
  std::array<char, 4> text{};
  // "0.125" takes five characters, one more than the buffer holds. As with std::to_chars, the
  // error comes with a pointer to the buffer's end.
  const auto written = FloatChars::Shortest(text.data(), text.data() + text.size(), 0.125);
  EXPECT_EQ(written.ec, std::errc::value_too_large);
  EXPECT_EQ(written.ptr, text.data() + text.size());
}

}  // namespace
}  // namespace Engine
