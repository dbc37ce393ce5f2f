/*
 * Runs the built game as a separate headless process and judges it by the JSON report it writes.
 * Saved progress lives in the data folder, so runs that share a folder continue from one another
 * and a new folder means a new player. The tests cover one level played twice, the whole map in
 * one go, and a run without autoplay that reports progress from a hand-written save.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace {

// Plays one level with dir as the data folder and returns the parsed report. The text in more is
// joined straight onto the report path, so it must begin with a space, as " --age 2" does. A
// failed run is only noted by the EXPECT; if it left no report, the parse throws and that ends the
// test.
nlohmann::json RunAutoplay(const std::filesystem::path& dir, const std::string& report_name,
                           const std::string& more = "") {
  const auto report = dir / report_name;
  const std::string command = std::string(FLUMO_EXE) +
                              " --headless --autoplay=WEIGHT_LIFTING --frames 20000 --data-dir " +
                              dir.string() + " --report " + report.string() + more + " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(report);
  return nlohmann::json::parse(in);
}

TEST(AutoplayRunTest, PlaysWeightLiftingBackToTheMapAndTheNextRunStartsFromThatProgress) {
  const Testing::TempFolder folder("flumo-autoplay-run");
  const std::filesystem::path& dir = folder.Path();

  const nlohmann::json first = RunAutoplay(dir, "first.json", " --age 2");
  const nlohmann::json& progress = first["progress"];
  EXPECT_TRUE(progress["autoplay"]["finished"].get<bool>()) << first.dump(2);
  EXPECT_EQ(progress["autoplay"]["levels_played"], nlohmann::json::array({"WEIGHT_LIFTING"}));
  EXPECT_EQ(first["active_scene"], "MapScene");
  EXPECT_EQ(first["scene_history"], nlohmann::json::array({"InitScene", "MainMenu", "MapScene",
                                                           "WeightLiftingScene", "MapScene"}));
  EXPECT_GE(progress["stars"]["WEIGHT_LIFTING"].get<int>(), 1);
  EXPECT_GE(progress["kkal"].get<int>(), 100);
  EXPECT_EQ(progress["games_played"], 1);
  // Levels that were not played are listed too, hence 11 entries after a single game.
  EXPECT_EQ(progress["stars"].size(), 11u);
  // The two-plus button was tapped, and the game's own result is kept.
  EXPECT_EQ(progress["age"], 2);
  const nlohmann::json& results = progress["autoplay"]["results"];
  ASSERT_EQ(results.size(), 1u) << first.dump(2);
  EXPECT_EQ(results[0]["level"], "WEIGHT_LIFTING");
  EXPECT_EQ(results[0]["age"], 2);
  // The total also holds the kilocalories autoplay added to open the level, so they are taken off
  // to leave what the game earned. With 2800 added and 150 earned, the total would be 2950 and the
  // result 150.
  EXPECT_EQ(results[0]["kkal"].get<int>(),
            progress["kkal"].get<int>() - progress["autoplay"]["kkal_added"].get<int>());
  EXPECT_EQ(results[0]["stars"], progress["stars"]["WEIGHT_LIFTING"]);
  EXPECT_EQ(progress["autoplay"]["results_dropped"], 0);

  // The same folder is used again, so the level is already open and nothing has to be added. The
  // replay raises the stored kilocalories and the game count but leaves the stars as they were.
  const nlohmann::json second = RunAutoplay(dir, "second.json");
  EXPECT_EQ(second["progress"]["autoplay"]["kkal_added"], 0);  // already open
  EXPECT_EQ(second["progress"]["games_played"], 2);
  EXPECT_GT(second["progress"]["kkal"].get<int>(), progress["kkal"].get<int>());
  EXPECT_EQ(second["progress"]["stars"]["WEIGHT_LIFTING"], progress["stars"]["WEIGHT_LIFTING"]);
  EXPECT_EQ(second["progress"]["age"], 5) << "five-plus unless asked";
  EXPECT_EQ(second["progress"]["autoplay"]["results"][0]["age"], 5);
}

TEST(AutoplayRunTest, AllPlaysTheWholeMapFromAFreshFolderWithoutAddingKilocalories) {
  const Testing::TempFolder folder("flumo-autoplay-all");
  const std::filesystem::path& dir = folder.Path();
  // Placed beside the data folder, not in it, so the test removes the file itself at the end.
  const auto report = dir.string() + "-r.json";
  const std::string command = std::string(FLUMO_EXE) +
                              " --headless --autoplay=ALL --frames 400000 --data-dir " +
                              dir.string() + " --report " + report + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(report);
  const nlohmann::json run = nlohmann::json::parse(in);
  const nlohmann::json& progress = run["progress"];
  const nlohmann::json& autoplay = progress["autoplay"];
  EXPECT_TRUE(autoplay["finished"].get<bool>()) << autoplay.dump(2);
  EXPECT_EQ(autoplay["kkal_added"], 0);
  EXPECT_EQ(run["active_scene"], "MapScene");
  EXPECT_EQ(run["log"]["errors"], 0) << run["log"].dump(2);
  // The frame count is only a guard against a run that hangs; reaching it would mean the map was
  // not finished.
  EXPECT_LT(run["frames"].get<long>(), 400000) << "ended by itself";
  EXPECT_TRUE(autoplay["skipped"].empty()) << autoplay["skipped"].dump(2);
  // Every level once, in map order: the two stories with their length, the games with a star.
  std::vector<std::string> order;
  for (const nlohmann::json& result : autoplay["results"]) {
    const std::string level = result["level"];
    order.push_back(level);
    EXPECT_GT(result["seconds"].get<double>(), 0) << level;
    const bool story = level == "FIRST_CUT_SCENE" || level == "SECOND_CUT_SCENE";
    // Stories must lack the stars key altogether, not merely hold zero, and every other level must
    // have it.
    EXPECT_EQ(result.contains("stars"), !story) << result.dump();
    if (!story) {
      EXPECT_GE(result["stars"].get<int>(), 1) << level;
      EXPECT_GE(progress["stars"][level].get<int>(), 1) << level;
    }
  }
  // Comparing the whole list catches a level that is missing, repeated or out of turn.
  EXPECT_EQ(order, (std::vector<std::string>{"FIRST_CUT_SCENE", "RUNNING", "JUMPING_ROPES",
                                             "EXERSIZE_BIKE", "WEIGHT_LIFTING", "KICK_BOXING",
                                             "HORIZONTAL_BAR", "TIRE_RUNNING", "OBSTACLES_RUNNING",
                                             "BONUS_GAME", "SECOND_CUT_SCENE"}));
  std::filesystem::remove(report);
}

TEST(AutoplayRunTest, WithoutAutoplayTheReportStillShowsTheStoredProgressAndTheAgeMode) {
  const Testing::TempFolder folder("flumo-progress-report");
  const std::filesystem::path& dir = folder.Path();
  // The unnamed stream is closed at the end of this statement, so the save is fully on disk before
  // the game starts. Its starsCount_2 comes back as the stars of JUMPING_ROPES, while RUNNING has
  // no key and reads as 0.
  std::ofstream(dir / "prefs.json")
      << R"({"int":{"score0x243":900,"starsCount_2":3,"games_played_total_228":4},"float":{},"string":{}})";
  const auto report = dir / "r.json";
  const std::string command = std::string(FLUMO_EXE) +
                              " --headless --frames 2 --age 2 --data-dir " + dir.string() +
                              " --report " + report.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(report);
  const nlohmann::json progress = nlohmann::json::parse(in)["progress"];
  EXPECT_EQ(progress["age"], 2) << "the mode the run starts in";
  EXPECT_EQ(progress["kkal"], 900);
  EXPECT_EQ(progress["stars"]["JUMPING_ROPES"], 3);
  EXPECT_EQ(progress["stars"]["RUNNING"], 0);
  EXPECT_EQ(progress["games_played"], 4);
  // The autoplay part is present even when nothing was played, with finished false and an empty
  // list.
  EXPECT_EQ(progress["autoplay"]["finished"], false);
  EXPECT_EQ(progress["autoplay"]["levels_played"], nlohmann::json::array());
}

}  // namespace
