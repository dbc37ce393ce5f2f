/*
 * Checks how dotted version numbers are parsed, ordered and printed. Text becomes a list of 32-bit
 * parts, and comparison walks two lists from the left until a part differs. A mode decides what a
 * part that one side lacks is worth; the operators take it as zero. Comparing raw text also works
 * when one or both sides do not parse.
 */
#include "engine/format/Version.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

using Missing = Version::Missing;

// One row of the ordering table. The mode matters when the lengths differ: "1.2" against "1.2.0"
// is equivalent under Zero but less under Lowest.
struct OrderCase {
  const char* a;
  const char* b;
  Missing missing;
  std::weak_ordering order;
};

TEST(VersionTest, ComparesPartByPartAsNumbers) {
  const auto less = std::weak_ordering::less;
  const auto same = std::weak_ordering::equivalent;
  const auto greater = std::weak_ordering::greater;
  const OrderCase cases[] = {
      {"2.10.5", "2.9.12", Missing::Zero, greater},
      {"1.2.3", "1.2.10", Missing::Zero, less},
      {"1.2", "1.2.0", Missing::Zero, same},
      {"1", "1.0.0.0", Missing::Zero, same},
      {"1.2", "1.2.1", Missing::Zero, less},
      {"01.2", "1.2", Missing::Zero, same},
      {"3.0", "2.99.99", Missing::Zero, greater},
      {"4294967295", "4294967294", Missing::Zero, greater},
      {"1.2", "1.2.0", Missing::Lowest, less},
      {"1.2.3", "1.2.10", Missing::Lowest, less},
      {"1.3", "1.2.9", Missing::Lowest, greater},
      {"1.2.0.0", "1.2.0", Missing::Lowest, greater},
      {"1.2.3", "1.2.3", Missing::Lowest, same},
  };
  for (const OrderCase& c : cases) {
    const auto a = Version::Parse(c.a);
    const auto b = Version::Parse(c.b);
    // Both results are dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(a && b) << c.a << " " << c.b;
    EXPECT_EQ(Version::Compare(*a, *b, c.missing), c.order) << c.a << " vs " << c.b;
    // Comparing 0 with an ordering turns it round: less becomes greater, and equivalent stays.
    // Swapping the arguments must give just that, or sorting would be unreliable.
    EXPECT_EQ(Version::Compare(*b, *a, c.missing), 0 <=> c.order) << c.b << " vs " << c.a;
    EXPECT_EQ(Version::Compare(c.a, c.b, c.missing), c.order) << c.a << " vs " << c.b;
  }
}

TEST(VersionTest, OperatorsTreatMissingPartsAsZero) {
  std::vector<Version> versions;
  for (const char* text : {"2.10", "1.0.1", "2.9.12", "1", "2.10.0.1"})
    versions.push_back(*Version::Parse(text));
  // As text "2.10" would sort before "2.9.12"; as numbers 10 is above 9, so it comes after.
  std::sort(versions.begin(), versions.end());
  std::vector<std::string> sorted;
  for (const Version& version : versions) sorted.push_back(version.ToString());
  EXPECT_EQ(sorted, (std::vector<std::string>{"1", "1.0.1", "2.9.12", "2.10", "2.10.0.1"}));
  EXPECT_EQ(*Version::Parse("1.2"), *Version::Parse("1.2.0"));
  EXPECT_NE(*Version::Parse("1.2"), *Version::Parse("1.2.1"));
}

TEST(VersionTest, ParseKeepsPartsAndRejectsOtherText) {
  // White space around the version is dropped, but inside it, as in "1 .2" below, it makes the
  // parse fail.
  const auto version = Version::Parse(" 2.10.5\n");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->Parts(), (std::vector<std::uint32_t>{2, 10, 5}));
  EXPECT_EQ(version->ToString(), "2.10.5");
  // 4294967296 is one more than a 32-bit part can hold; it must be refused, not wrapped to 0.
  for (const char* bad : {"", " ", "1..2", ".1", "1.", "1.a", "1.-2", "a", "1.2.3-beta", "+1",
                          "4294967296", "1 .2", "1,2"})
    EXPECT_FALSE(Version::Parse(bad)) << bad;
}

TEST(VersionTest, TextThatDoesNotParseOrdersLowest) {
  // Text that does not parse ranks below even a very low version, and two such texts are
  // equivalent whatever they say.
  EXPECT_EQ(Version::Compare("Varies with device", "0.0.1"), std::weak_ordering::less);
  EXPECT_EQ(Version::Compare("1.0", ""), std::weak_ordering::greater);
  EXPECT_EQ(Version::Compare("junk", "1.x"), std::weak_ordering::equivalent);
}

}  // namespace
}  // namespace Engine
