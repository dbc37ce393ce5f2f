#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptionsTest, ReadsEveryOptionInBothForms) {
  const ParsedOptions p =
      ParseAppOptions({"--headless", "--frames", "60", "--data-dir=/tmp/d", "--seed", "7",
                       "--platform", "android", "--language=Russian", "--report", "r.json"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.frames, 60);
  EXPECT_EQ(p.options.data_dir, "/tmp/d");
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.platform, "android");
  EXPECT_EQ(p.options.language, "Russian");
  EXPECT_EQ(p.options.report, "r.json");
}

TEST(AppOptionsTest, BadInputGivesAClearError) {
  const struct {
    std::vector<std::string> args;
    const char* error_part;
  } cases[] = {
      {{"--frames", "ten"}, "--frames needs"},
      {{"--frames"}, "unknown option '--frames'"},
      {{"--platform", "toaster"}, "android or desktop"},
      {{"--seed", "-1"}, "--seed needs"},
      {{"--fly"}, "unknown option '--fly'"},
  };
  for (const auto& c : cases) {
    const std::string error = ParseAppOptions(c.args).error;
    EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
  }
}

}  // namespace
