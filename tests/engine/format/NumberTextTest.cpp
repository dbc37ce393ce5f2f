/*
 * Checks turning numbers into text and back: the shortest text that reads back as the same value,
 * fixed decimals, percent, rounding and strict parsing. Rounding works on the decimal digits as
 * they are written, with halves going to the even digit. Format and Parse are also run against
 * each other on random values. The last test shows that the global locale has no influence.
 */
#include "engine/format/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>

#include "engine/compat/StdCompat.h"

namespace Engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <typename T>
struct FormatCase {
  T value;
  const char* text;
};

// Plain digits are used from 0.0001 up to below 1E+15; outside that range an exponent with a sign
// and at least two digits follows. Negative zero loses its sign.
TEST(NumberTextTest, ShortestDoubleReadsLikeTheGame) {
  const FormatCase<double> cases[] = {
      {0.1, "0.1"},
      {2.0, "2"},
      {-2.5, "-2.5"},
      {100.0, "100"},
      {1.0 / 3, "0.3333333333333333"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1.25e20, "1.25E+20"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {0.0, "0"},
      {-0.0, "0"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::Format(c.value), c.text) << c.text;
}

// A float must not be widened first: a third would then show the double digits 0.3333333432674408
// instead of 0.33333334.
TEST(NumberTextTest, ShortestFloatUsesFloatDigits) {
  const FormatCase<float> cases[] = {
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {1.0f / 3, "0.33333334"},
      {16777216.0f, "16777216"},
      {1e-45f, "1E-45"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::Format(c.value), c.text) << c.text;
}

// Builds values from raw bits, so tiny, huge and infinite ones can come up as well. Bits is the
// unsigned type as wide as T, and for a float the upper half of the random number is cut off.
template <typename T, typename Bits>
void ExpectRoundTrips(std::mt19937_64& bits, int count) {
  for (int i = 0; i < count; ++i) {
    const T value = Compat::BitCast<T>(static_cast<Bits>(bits()));
    // NaN is not equal to itself, so the comparison below would fail for it.
    if (std::isnan(value)) continue;
    const std::string text = NumberText::Format(value);
    const auto parsed = NumberText::Parse<T>(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
}

TEST(NumberTextTest, FormatReadsBackAsTheSameValue) {
  // A fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 bits(7);
  ExpectRoundTrips<double, std::uint64_t>(bits, 20000);
  ExpectRoundTrips<float, std::uint32_t>(bits, 20000);
}

// The double nearest to 2.675 lies slightly below it, but it reads as 2.675, a tie that goes to
// the even 2.68. In the same way 2.665 gives 2.66. 0.00051 is past the half and goes up. Negative
// decimals count as 0, and a result of zero has no minus sign.
TEST(NumberTextTest, FixedRoundsHalfToEvenOnTheDigitsAsTheyRead) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.675, 2, "2.68"},   {2.665, 2, "2.66"},   {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},   {0.5, 0, "0"},        {1.5, 0, "2"},
      {2.5, 0, "2"},        {-2.5, 0, "-2"},      {0.6, 0, "1"},
      {0.05, 0, "0"},       {9.995, 2, "10.00"},  {999.96, 1, "1000.0"},
      {0.0005, 3, "0.000"}, {0.0015, 3, "0.002"}, {0.00051, 3, "0.001"},
      {0.0004, 3, "0.000"}, {-0.001, 2, "0.00"},  {1234.5, 2, "1234.50"},
      {7.0, 3, "7.000"},    {5.0, -1, "5"},       {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberText::FormatFixed(c.value, c.decimals), c.text)
        << c.value << " to " << c.decimals;
}

TEST(NumberTextTest, FixedOfFloatRoundsFloatDigits) {
  EXPECT_EQ(NumberText::FormatFixed(2.675f, 2), "2.68");
  // The digits of the float 0.1 are filled up with zeros; as a double it would end in
  // 0.1000000015.
  EXPECT_EQ(NumberText::FormatFixed(0.1f, 10), "0.1000000000");
  EXPECT_EQ(NumberText::FormatFixed(std::numeric_limits<float>::infinity(), 2), "Infinity");
}

// The value is multiplied by 100 before it is rounded: 0.0125 is 1.25, a tie that goes to 1.2, and
// 0.0135 is 1.35, which goes to 1.4. NaN gets no percent sign.
TEST(NumberTextTest, PercentHasOneDecimalAndASpace) {
  const FormatCase<double> cases[] = {
      {0.45, "45.0 %"},     {0.0125, "1.2 %"},    {0.0135, "1.4 %"},  {0.0, "0.0 %"},
      {1.0, "100.0 %"},     {0.99999, "100.0 %"}, {-0.25, "-25.0 %"}, {-0.0001, "0.0 %"},
      {0.333333, "33.3 %"}, {12.345, "1234.5 %"}, {kNaN, "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::FormatPercent(c.value), c.text) << c.text;
  EXPECT_EQ(NumberText::FormatPercent(0.45f), "45.0 %");
  EXPECT_EQ(NumberText::FormatPercent(0.0125f), "1.2 %");
  EXPECT_EQ(NumberText::FormatPercent(0.125, 0), "12 %");
  EXPECT_EQ(NumberText::FormatPercent(0.5, 2), "50.00 %");
}

// Follows the same rule as FormatFixed but returns a number: 1.005 is a tie that goes down to
// 1.00, and 99.95 carries over to 100. NaN and infinity come back as they are.
TEST(NumberTextTest, RoundHalfToEven) {
  const struct {
    double value;
    int decimals;
    double rounded;
  } cases[] = {
      {2.5, 0, 2.0},     {3.5, 0, 4.0},     {-2.5, 0, -2.0},  {2.4999, 0, 2.0},
      {2.675, 2, 2.68},  {1.005, 2, 1.0},   {0.125, 2, 0.12}, {123.456, 1, 123.5},
      {1e300, 2, 1e300}, {99.95, 1, 100.0}, {0.4, 0, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberText::RoundHalfToEven(c.value, c.decimals), c.rounded)
        << c.value << " to " << c.decimals;
  EXPECT_EQ(NumberText::RoundHalfToEven(2.675f, 2), 2.68f);
  EXPECT_EQ(NumberText::RoundHalfToEven(0.5f), 0.0f);
  EXPECT_TRUE(std::isnan(NumberText::RoundHalfToEven(kNaN, 1)));
  EXPECT_EQ(NumberText::RoundHalfToEven(-kInf, 1), -kInf);
}

// Space around the number, one sign and leading zeros are accepted, and 007 is decimal. Anything
// else in the text, or a value outside the type, gives no value instead of a partial or clamped
// one.
TEST(NumberTextTest, ParseIntAcceptsOnlyWholeDecimalText) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"42", 42},
      {" -7 \n", -7},
      {"+5", 5},
      {"007", 7},
      {"2147483647", std::numeric_limits<int>::max()},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"-+1", std::nullopt},
      {"+", std::nullopt},
      {"1 2", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::Parse<int>(c.text), c.value) << c.text;
  EXPECT_EQ(NumberText::Parse<unsigned>("-1"), std::nullopt);
  EXPECT_EQ(NumberText::Parse<unsigned long long>("18446744073709551615"),
            std::numeric_limits<unsigned long long>::max());
  EXPECT_EQ(NumberText::Parse<long long>("-9223372036854775808"),
            std::numeric_limits<long long>::min());
}

// Infinity is read only as the full word; a number too large for the type, such as 1e400, is
// refused and does not turn into it.
TEST(NumberTextTest, ParseFloatTakesAPointNeverAComma) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"0.5", 0.5},
      {"-1.25e3", -1250.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"+1E-05", 1e-5},
      {" 3.25\n", 3.25},
      {"Infinity", kInf},
      {"-Infinity", -kInf},
      {"0,5", std::nullopt},
      {"1,000", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0x1p3", std::nullopt},
      {"--1", std::nullopt},
      {"1e400", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::Parse<double>(c.text), c.value) << c.text;
  // NaN stands outside the table because comparing it with itself would fail.
  EXPECT_TRUE(std::isnan(NumberText::Parse<float>("NaN").value()));
  EXPECT_EQ(NumberText::Parse<float>("0.1"), 0.1f);
}

// Under this locale a stream would write 1234.5 as 1.234,5, with groups of three digits, so text
// that depended on it would stand out.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberTextTest, GlobalLocaleChangesNothing) {
  // The locale takes ownership of the facet made with new, so nothing deletes it here.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string shortest = NumberText::Format(1234.5);
  const std::string percent = NumberText::FormatPercent(0.45);
  const auto parsed = NumberText::Parse<double>("1234.5");
  // The old locale returns before the checks, so neither their messages nor later tests run under
  // the changed one.
  std::locale::global(previous);
  EXPECT_EQ(shortest, "1234.5");
  EXPECT_EQ(percent, "45.0 %");
  EXPECT_EQ(parsed, 1234.5);
}

}  // namespace
}  // namespace Engine
