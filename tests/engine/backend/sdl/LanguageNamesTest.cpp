/*
 * Checks that two-letter language codes, in either case, become English names, and that unknown,
 * empty or three-letter codes give an empty string.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/LanguageNames.h"

namespace Engine {
namespace {

TEST(LanguageNamesTest, CodesBecomeTheEnglishNamesTheGameKnows) {
  const struct {
    const char* code;
    const char* name;
  } cases[] = {{"en", "English"}, {"ru", "Russian"}, {"KK", "Kazakh"}, {"uk", "Ukrainian"},
               {"xx", ""},        {"", ""},          {"eng", ""}};
  for (const auto& c : cases) EXPECT_EQ(EnglishLanguageName(c.code), c.name) << c.code;
}

}  // namespace
}  // namespace Engine
