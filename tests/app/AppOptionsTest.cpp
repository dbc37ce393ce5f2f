/*
 * Pins down the command line as ParseAppOptions reads it: accepted forms, defaults, and the
 * wording of its errors. Each call takes a plain list of arguments and returns the options
 * together with an error text, which is empty on success. No state is kept between calls, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptionsTest, ReadsEveryOptionInBothForms) {
  // Mixes both spellings on purpose: a value may be the next argument, as in --frames 60, or
  // follow an equals sign, as in --data-dir=/tmp/d.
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

TEST(AppOptionsTest, ReadsTheWindowAndScreenshotOptions) {
  const ParsedOptions p = ParseAppOptions(
      {"--window", "800x600", "--fullscreen", "--screenshot=shot.png", "--at-frame", "30"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.window_width, 800);
  EXPECT_EQ(p.options.window_height, 600);
  EXPECT_TRUE(p.options.fullscreen);
  EXPECT_EQ(p.options.screenshot, "shot.png");
  EXPECT_EQ(p.options.at_frame, 30);

  const AppOptions defaults = ParseAppOptions({}).options;
  EXPECT_EQ(defaults.window_width, 1280);
  EXPECT_EQ(defaults.window_height, 720);
  EXPECT_FALSE(defaults.fullscreen);
  EXPECT_EQ(defaults.at_frame, 0) << "the first fully shown frame";
}

TEST(AppOptionsTest, TheAgeModeIsTwoOrFiveAndUnsetWhenNotGiven) {
  EXPECT_EQ(ParseAppOptions({"--age", "2"}).options.age, 2);
  EXPECT_EQ(ParseAppOptions({"--age=5", "--autoplay"}).options.age, 5);
  // Zero stands for "not given", so the parser itself does not pick an age mode, even with
  // --autoplay.
  EXPECT_EQ(ParseAppOptions({"--autoplay"}).options.age, 0);
}

TEST(AppOptionsTest, BadInputGivesAClearError) {
  const struct {
    std::vector<std::string> args;
    // Only a part of the message is matched, so the rest of its wording may change freely.
    const char* error_part;
  } cases[] = {
      {{"--frames", "ten"}, "--frames needs"},
      {{"--frames", "-5"}, "zero or more, not '-5'"},
      {{"--screenshot", ""}, "--screenshot needs a file name"},
      {{"--report="}, "--report needs a file name"},
      {{"--data-dir", ""}, "--data-dir needs a folder name"},
      {{"--frames"}, "unknown option '--frames'"},
      {{"--platform", "toaster"}, "android or desktop"},
      {{"--seed", "-1"}, "--seed needs"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--window", "800"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "0x600"}, "not '0x600'"},
      {{"--window", "800x"}, "not '800x'"},
      {{"--screenshot", "a.png", "--at-frame", "0"}, "--at-frame needs a frame number"},
      {{"--at-frame", "3"}, "--at-frame goes with --screenshot"},
      {{"--screenshot", "a.png", "--headless"}, "cannot go with --headless"},
      {{"--age", "3"}, "--age is 2 (two-plus) or 5 (five-plus), not '3'"},
      {{"--age=two"}, "not 'two'"},
      {{"--age="}, "not ''"},
      {{"--age"}, "unknown option '--age'"},
  };
  // A value option that comes last with nothing after it, such as --frames, is reported as
  // unknown, while an empty value gets a message of its own. --at-frame 0 is refused although 0 is
  // the default, so that default is reached only by leaving the option out.
  for (const auto& c : cases) {
    const std::string error = ParseAppOptions(c.args).error;
    EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
  }
}

}  // namespace
