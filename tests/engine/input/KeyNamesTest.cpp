/*
 * Checks that key codes turn into names and names back into codes. Writing gives one name per
 * code, while reading is looser, taking either case and a second name for the same key.
 */
#include "engine/input/KeyNames.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(KeyNamesTest, EveryTrackedCodeHasANameThatReadsBack) {
  // The loop starts at 1 because code 0 has no readable name: "Key0" is refused below.
  for (int code = 1; code < kKeyCodeCount; ++code) {
    const KeyCode key = static_cast<KeyCode>(code);
    const std::string name = KeyName(key);
    EXPECT_EQ(ParseKeyName(name), key) << name;
  }
  EXPECT_EQ(KeyName(KeyCode::Escape), "Escape");
  EXPECT_EQ(KeyName(KeyCode::Q), "Q");
  EXPECT_EQ(KeyName(KeyCode::F12), "F12");
  EXPECT_EQ(KeyName(KeyCode::Digit7), "Digit7");
}

TEST(KeyNamesTest, NamesReadWithoutCaseAndStrangersAreRefused) {
  // Back is another name for Escape's code, so it reads but is written as "Escape".
  EXPECT_EQ(ParseKeyName("back"), KeyCode::Escape);
  EXPECT_EQ(ParseKeyName("ESCAPE"), KeyCode::Escape);
  EXPECT_EQ(ParseKeyName("q"), KeyCode::Q);
  EXPECT_EQ(ParseKeyName("uparrow"), KeyCode::UpArrow);
  for (const char* stranger :
       {"", "F0", "F13", "Digit10", "Key0", "Key", "Key+5", "Key-1", "AB", "Digit", "Key300"})
    EXPECT_EQ(ParseKeyName(stranger), std::nullopt) << stranger;
}

}  // namespace
}  // namespace Engine
