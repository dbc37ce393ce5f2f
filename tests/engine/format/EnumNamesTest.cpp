/*
 * Checks the mapping between enum values and their names, which is driven by a table written for
 * the enum. EnumNames looks names up in either direction and lists the values, partly at compile
 * time here. An enum without a table does not satisfy NamedEnum.
 */
#include "engine/format/EnumNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {

// The jump to 7 leaves unnamed numbers in between, which the test of ToString uses.
enum class Fruit { Apple, Banana, CherryTree = 7 };
enum class Unnamed { A };

// A specialization has to stand in a namespace that encloses its template, so this one and its
// enum stay outside the unnamed namespace. It must also come before the first use of the table.
template <>
struct EnumTable<Fruit> {
  static constexpr EnumName<Fruit> entries[] = {
      {Fruit::Apple, "Apple"}, {Fruit::Banana, "Banana"}, {Fruit::CherryTree, "CherryTree"}};
};

namespace {

// Tables are usable at compile time, e.g. to check a default in a static_assert.
static_assert(EnumNames<Fruit>::Parse("cherrytree", true) == Fruit::CherryTree);
static_assert(EnumNames<Fruit>::ToString(Fruit::Banana) == "Banana");
static_assert(!NamedEnum<Unnamed>);

TEST(EnumNamesTest, ToStringGivesTheListedName) {
  EXPECT_EQ(EnumNames<Fruit>::ToString(Fruit::Apple), "Apple");
  EXPECT_EQ(EnumNames<Fruit>::ToString(Fruit::CherryTree), "CherryTree");
  // The cast is valid for an enum class, whose values cover its whole underlying type. 3 has no
  // entry, so the name is empty.
  EXPECT_EQ(EnumNames<Fruit>::ToString(static_cast<Fruit>(3)), "");
}

TEST(EnumNamesTest, ParseMatchesWholeNamesWithOptionalCase) {
  // The whole text must match: a shorter or longer name, a leading space and the number 7 all
  // fail, even when case is ignored.
  const struct {
    const char* text;
    bool ignore_case;
    std::optional<Fruit> value;
  } cases[] = {
      {"Banana", false, Fruit::Banana}, {"banana", false, std::nullopt},
      {"banana", true, Fruit::Banana},  {"CHERRYTREE", true, Fruit::CherryTree},
      {"Banan", true, std::nullopt},    {"Bananas", true, std::nullopt},
      {" Apple", true, std::nullopt},   {"7", true, std::nullopt},
      {"", true, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EnumNames<Fruit>::Parse(c.text, c.ignore_case), c.value) << c.text;
}

TEST(EnumNamesTest, ValuesComeInTableOrder) {
  std::vector<Fruit> values;
  for (const Fruit fruit : EnumNames<Fruit>::Values()) values.push_back(fruit);
  EXPECT_EQ(values, (std::vector<Fruit>{Fruit::Apple, Fruit::Banana, Fruit::CherryTree}));
}

}  // namespace
}  // namespace Engine
