/*
 * Runs the executable headless for a fixed number of frames in a temporary data folder and checks
 * the JSON report, from the kinds of its fields to the scene reached and the prefs listed. The
 * tests that read a report insist on a zero exit first, as there is nothing to parse otherwise.
 * The last test covers the failing exit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace {

TEST(FlumoExeTest, HeadlessRunWritesTheReport) {
  const Testing::TempFolder folder("flumo-report-test");
  const std::filesystem::path& dir = folder.Path();
  const auto report = dir / "r.json";
  std::filesystem::remove(report);
  const std::string command = std::string(FLUMO_EXE) + " --headless --frames 60 --data-dir " +
                              dir.string() + " --report " + report.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(report);
  // Unlike a parse with exceptions off, this throws on a missing or malformed report, which fails
  // the test.
  const nlohmann::json r = nlohmann::json::parse(in);
  EXPECT_EQ(r["frames"], 60);
  // 60 frames make one second to within 1e-9, so headless time moves by 1/60 s a frame, and
  // real_time with it, whatever the wall clock says.
  EXPECT_NEAR(r["time"].get<double>(), 1.0, 1e-9);
  EXPECT_NEAR(r["real_time"].get<double>(), 1.0, 1e-9);
  EXPECT_TRUE(r["active_scene"].is_string());
  ASSERT_TRUE(r["scene_history"].is_array());
  EXPECT_EQ(r["scene_history"][0], "InitScene");
  // From here on just the kind of each value is checked; the next test pins several of them after
  // a longer run.
  EXPECT_TRUE(r["log"]["errors"].is_number());
  EXPECT_TRUE(r["log"]["warnings"].is_number());
  EXPECT_TRUE(r["prefs"].is_object());
  EXPECT_TRUE(r["loader_idle"].is_boolean());
  EXPECT_TRUE(r["fade_alpha"].is_number());
  EXPECT_TRUE(r["paused"].is_boolean());
  EXPECT_TRUE(r["time_scale"].is_number());
  EXPECT_TRUE(r["playing_sounds"].is_array());
  EXPECT_TRUE(r["progress"]["stars"].is_object());
}

TEST(FlumoExeTest, StartSwitchesToTheMainMenuAndTheLoaderRests) {
  const Testing::TempFolder folder("flumo-report-start");
  const std::filesystem::path& dir = folder.Path();
  const auto report = dir / "r.json";
  // 240 frames are four seconds of game time, by which the scene switch and its fade must be over.
  const std::string command = std::string(FLUMO_EXE) + " --headless --frames 240 --data-dir " +
                              dir.string() + " --report " + report.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(report);
  const nlohmann::json r = nlohmann::json::parse(in);
  EXPECT_EQ(r["active_scene"], "MainMenu");
  EXPECT_EQ(r["scene_history"], nlohmann::json::parse(R"(["InitScene", "MainMenu"])"));
  EXPECT_EQ(r["loader_idle"], true);
  EXPECT_EQ(r["fade_alpha"], 0.0);
  EXPECT_EQ(r["paused"], false);
  EXPECT_EQ(r["playing_sounds"].size(), 1u);  // the menu's music
}

TEST(FlumoExeTest, ReportListsTheSavedPrefsOfTheDataDir) {
  const Testing::TempFolder folder("flumo-report-prefs");
  const std::filesystem::path& dir = folder.Path();
  // Written before the start, so the 250 in the report must come from disk. The report lists the
  // key directly under prefs, without the int section around it.
  std::ofstream(dir / "prefs.json") << R"({"int":{"score0x243":250},"float":{},"string":{}})";
  const auto report = dir / "r.json";
  const std::string command = std::string(FLUMO_EXE) + " --headless --frames 2 --data-dir " +
                              dir.string() + " --report " + report.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(report);
  EXPECT_EQ(nlohmann::json::parse(in)["prefs"]["score0x243"], 250);
}

TEST(FlumoExeTest, UnknownOptionFailsWithUsage) {
  const std::string command = std::string(FLUMO_EXE) + " --nonsense >/dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
