#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Panels driven by scripts on a 1280×720 screen: the back key's quit question in the main menu
// (its accept 110 px left of and 90 px below the centre) and the pause menu of a level.
class PanelRunTest : public ::testing::Test {
 protected:
  PanelRunTest() { fs::create_directories(dir); }
  ~PanelRunTest() override { fs::remove_all(dir); }

  nlohmann::json Run(const std::string& name, const std::string& script, int frames = 900) {
    const fs::path data = dir / name;
    fs::create_directories(data);
    std::ofstream(dir / (name + ".txt")) << script;
    const fs::path report = dir / (name + ".json");
    const std::string command = std::string(FLUMO_EXE) + " --headless --frames " +
                                std::to_string(frames) + " --input " +
                                (dir / (name + ".txt")).string() + " --data-dir " + data.string() +
                                " --report " + report.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    return nlohmann::json::parse(in, nullptr, false);
  }

  // One folder per test: ctest runs them side by side.
  const fs::path dir =
      fs::temp_directory_path() /
      ("flumo-panel-run-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(PanelRunTest, EscapeAsksAndAcceptEndsTheRunWithThePrefsSaved) {
  const nlohmann::json asked = Run("asked", "0 screen 1280 720\n300 key Escape\n");
  EXPECT_EQ(asked["active_scene"], "MainMenu");
  EXPECT_EQ(asked["panels"], nlohmann::json::array({"QuitPanel"})) << asked.dump(2);
  EXPECT_EQ(asked["quit_requested"], false);
  EXPECT_EQ(asked["frames"], 900);

  const nlohmann::json twice = Run("twice", "0 screen 1280 720\n300 key Escape\n360 key Escape\n");
  EXPECT_EQ(twice["panels"], nlohmann::json::array()) << "a second press closes the question";

  const nlohmann::json quit =
      Run("quit", "0 screen 1280 720\n0 store quit_probe int 7\n300 key Escape\n360 tap 530 270\n");
  EXPECT_EQ(quit["quit_requested"], true) << quit.dump(2);
  EXPECT_LT(quit["frames"], 400) << "the run ends at the accept";
  std::ifstream prefs(dir / "quit" / "prefs.json");
  ASSERT_TRUE(prefs.good()) << "the prefs are saved on the way out";
  const nlohmann::json saved = nlohmann::json::parse(prefs, nullptr, false);
  EXPECT_NE(saved.dump().find("quit_probe"), std::string::npos) << saved.dump();
}

// The age button, three slides right, the weight-lifting item; then the pause button at the top
// left (330 px right, 70 px down) and the menu's resume button (170 px left of, 45 px below the
// centre); the end panel's return button 228 px below the centre.
constexpr const char* kIntoWeightLifting =
    "0 store score0x243 int 2800\n0 screen 1280 720\n38 tap 1028.8 295.2\n111 tap 1186 360\n"
    "143 tap 1186 360\n175 tap 1186 360\n207 tap 1000 381.6\n400 tap 330 650\n";

TEST_F(PanelRunTest, ThePauseButtonPausesWeightLiftingAndAfterResumeTheLevelEndsAsUsual) {
  const nlohmann::json paused = Run("paused", kIntoWeightLifting, 600);
  EXPECT_EQ(paused["active_scene"], "WeightLiftingScene");
  EXPECT_EQ(paused["paused"], true);
  EXPECT_EQ(paused["time_scale"], 0);
  EXPECT_EQ(paused["panels"], nlohmann::json::array({"PausePanel"})) << paused.dump(2);

  const nlohmann::json resumed =
      Run("resumed", std::string(kIntoWeightLifting) + "460 tap 470 315\n4400 tap 640 132\n", 4700);
  EXPECT_EQ(resumed["paused"], false);
  EXPECT_EQ(resumed["panels"], nlohmann::json::array());
  EXPECT_EQ(resumed["scene_history"], nlohmann::json::array({"InitScene", "MainMenu", "MapScene",
                                                             "WeightLiftingScene", "MapScene"}))
      << resumed.dump(2);
  EXPECT_EQ(resumed["progress"]["games_played"], 1);
}

}  // namespace
