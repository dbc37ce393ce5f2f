/*
 * Covers the --autoplay option: which levels it picks, the special word ALL, and the names it
 * refuses. Without a value it plays one default level, while with a value the text is split at
 * commas and each piece must be a level name or a lone ALL.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AutoplayOptionsTest, PlaysWeightLiftingUnlessLevelsAreNamed) {
  const struct {
    std::vector<std::string> args;
    std::vector<GameScenes> levels;
  } cases[] = {
      {{"--autoplay"}, {GameScenes::WEIGHT_LIFTING}},
      {{"--autoplay=RUNNING"}, {GameScenes::RUNNING}},
      {{"--autoplay=weight_lifting,BONUS_GAME,RUNNING"},
       {GameScenes::WEIGHT_LIFTING, GameScenes::BONUS_GAME, GameScenes::RUNNING}},
      {{"--autoplay=RUNNING", "--headless"}, {GameScenes::RUNNING}},
  };
  // The lists are compared in order, so levels must be kept as typed; weight_lifting in the table
  // shows that case does not matter.
  for (const auto& c : cases) {
    const ParsedOptions p = ParseAppOptions(c.args);
    ASSERT_EQ(p.error, "") << c.args[0];
    EXPECT_TRUE(p.options.autoplay);
    EXPECT_EQ(p.options.autoplay_levels, c.levels) << c.args[0];
  }
  EXPECT_FALSE(ParseAppOptions({"--headless"}).options.autoplay);
}

TEST(AutoplayOptionsTest, AllAsksForTheWholeMapAndGoesAlone) {
  for (const char* arg : {"--autoplay=ALL", "--autoplay=all"}) {
    // The earlier RUNNING is there to be overridden: were the two options combined, this would be
    // ALL beside a name, which is an error.
    const ParsedOptions p = ParseAppOptions({"--autoplay=RUNNING", arg});
    ASSERT_EQ(p.error, "") << arg;
    EXPECT_TRUE(p.options.autoplay_all) << arg;
  }
  EXPECT_FALSE(ParseAppOptions({"--autoplay=ALL", "--autoplay=RUNNING"}).options.autoplay_all)
      << "the last --autoplay counts";
  for (const char* arg : {"--autoplay=ALL,RUNNING", "--autoplay=RUNNING,ALL"})
    EXPECT_EQ(ParseAppOptions({arg}).error,
              "--autoplay=ALL plays the whole map, so it takes no level names beside it")
        << arg;
}

TEST(AutoplayOptionsTest, NamesOutsideTheLevelsAreRefusedByName) {
  const struct {
    const char* arg;
    const char* named;
  } cases[] = {
      {"--autoplay=SWIMMING", "'SWIMMING'"},
      {"--autoplay=", "''"},
      {"--autoplay=RUNNING,", "''"},
      {"--autoplay=RUNNING,,BONUS_GAME", "''"},
  };
  // An empty piece counts as a name, so "RUNNING," is refused for the '' after its comma. For the
  // same reason "--autoplay=" fails although a bare "--autoplay" is fine.
  for (const auto& c : cases) {
    const std::string error = ParseAppOptions({c.arg}).error;
    EXPECT_NE(error.find("--autoplay takes ALL or level names"), std::string::npos) << c.arg;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

}  // namespace
