/*
 * Checks how ParseAppOptions() reads the input and record options, by the fields it fills in and
 * the error text it returns, which is empty on success.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(ReplayOptionsTest, InputAndRecordTakeFilesAndInputRefusesTheAutoplayer) {
  const ParsedOptions p = ParseAppOptions({"--input", "s.txt", "--record=r.txt", "--headless"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.input, "s.txt");
  EXPECT_EQ(p.options.record, "r.txt");
  // Recording an autoplay run is fine; its replay must run without the autoplayer.
  EXPECT_EQ(ParseAppOptions({"--autoplay", "--record", "r.txt"}).error, "");

  // A bare --input with nothing after it counts as an unknown option, while an empty value after
  // the equals sign gets its own message.
  const struct {
    std::vector<std::string> args;
    const char* error_part;
  } cases[] = {
      {{"--input"}, "unknown option '--input'"},
      {{"--input="}, "--input needs a file name"},
      {{"--record="}, "--record needs a file name"},
      {{"--input", "s.txt", "--autoplay"}, "cannot go with --autoplay"},
  };
  for (const auto& c : cases) {
    const std::string error = ParseAppOptions(c.args).error;
    EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
  }
}

}  // namespace
