#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

nlohmann::json RunAutoplay(const std::filesystem::path& dir, const std::string& report_name) {
  const auto report = dir / report_name;
  const std::string command = std::string(FLUMO_EXE) +
                              " --headless --autoplay=WEIGHT_LIFTING --frames 20000 --data-dir " +
                              dir.string() + " --report " + report.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(report);
  return nlohmann::json::parse(in);
}

TEST(AutoplayRunTest, PlaysWeightLiftingBackToTheMapAndTheNextRunStartsFromThatProgress) {
  const auto dir = std::filesystem::temp_directory_path() / "flumo-autoplay-run";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  const nlohmann::json first = RunAutoplay(dir, "first.json");
  const nlohmann::json& progress = first["progress"];
  EXPECT_TRUE(progress["autoplay"]["finished"].get<bool>()) << first.dump(2);
  EXPECT_EQ(progress["autoplay"]["levels_played"], nlohmann::json::array({"WEIGHT_LIFTING"}));
  EXPECT_EQ(first["active_scene"], "MapScene");
  EXPECT_EQ(first["scene_history"], nlohmann::json::array({"InitScene", "MainMenu", "MapScene",
                                                           "WeightLiftingScene", "MapScene"}));
  EXPECT_GE(progress["stars"]["WEIGHT_LIFTING"].get<int>(), 1);
  EXPECT_GE(progress["kkal"].get<int>(), 100);
  EXPECT_EQ(progress["games_played"], 1);
  EXPECT_EQ(progress["stars"].size(), 11u);

  const nlohmann::json second = RunAutoplay(dir, "second.json");
  EXPECT_EQ(second["progress"]["autoplay"]["kkal_added"], 0);  // already open
  EXPECT_EQ(second["progress"]["games_played"], 2);
  EXPECT_GT(second["progress"]["kkal"].get<int>(), progress["kkal"].get<int>());
  EXPECT_EQ(second["progress"]["stars"]["WEIGHT_LIFTING"], progress["stars"]["WEIGHT_LIFTING"]);
}

TEST(AutoplayRunTest, WithoutAutoplayTheReportStillShowsTheStoredProgress) {
  const auto dir = std::filesystem::temp_directory_path() / "flumo-progress-report";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "prefs.json")
      << R"({"int":{"score0x243":900,"starsCount_2":3,"games_played_total_228":4},"float":{},"string":{}})";
  const auto report = dir / "r.json";
  const std::string command = std::string(FLUMO_EXE) + " --headless --frames 2 --data-dir " +
                              dir.string() + " --report " + report.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(report);
  const nlohmann::json progress = nlohmann::json::parse(in)["progress"];
  EXPECT_EQ(progress["kkal"], 900);
  EXPECT_EQ(progress["stars"]["JUMPING_ROPES"], 3);
  EXPECT_EQ(progress["stars"]["RUNNING"], 0);
  EXPECT_EQ(progress["games_played"], 4);
  EXPECT_EQ(progress["autoplay"]["finished"], false);
  EXPECT_EQ(progress["autoplay"]["levels_played"], nlohmann::json::array());
}

}  // namespace
