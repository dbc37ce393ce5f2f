/*
 * Drives the executable with scripts the test writes itself, then reads back the report and the
 * saved prefs. Three runs share one temporary folder, each with a script, data folder and report
 * under its own name: the question opens, a second Escape closes it, and a tap on accept quits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The back key in the main menu, from a script: the quit question shows, and its accept (at
// the card's centre, 110 px left and 90 px down, on a 1280×720 screen) ends the run early.
class QuitQuestionRunTest : public ::testing::Test {
 protected:
  QuitQuestionRunTest() { fs::create_directories(dir); }
  ~QuitQuestionRunTest() override { fs::remove_all(dir); }

  nlohmann::json Run(const std::string& name, const std::string& script) {
    const fs::path data = dir / name;
    fs::create_directories(data);
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // game reads it.
    std::ofstream(dir / (name + ".txt")) << script;
    const fs::path report = dir / (name + ".json");
    const std::string command = std::string(FLUMO_EXE) + " --headless --frames 900 --input " +
                                (dir / (name + ".txt")).string() + " --data-dir " + data.string() +
                                " --report " + report.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    return nlohmann::json::parse(in, nullptr, false);
  }

  // The name is fixed, so a second test in this fixture, run side by side, would share this folder
  // and remove it.
  const fs::path dir = fs::temp_directory_path() / "flumo-quit-question";
};

TEST_F(QuitQuestionRunTest, EscapeAsksAndAcceptEndsTheRunWithThePrefsSaved) {
  const nlohmann::json asked = Run("asked", "0 screen 1280 720\n300 key Escape\n");
  EXPECT_EQ(asked["active_scene"], "MainMenu");
  EXPECT_EQ(asked["panels"], nlohmann::json::array({"QuitPanel"})) << asked.dump(2);
  EXPECT_EQ(asked["quit_requested"], false);
  // An open question does not end the run by itself; it goes on to the --frames limit.
  EXPECT_EQ(asked["frames"], 900);

  const nlohmann::json twice = Run("twice", "0 screen 1280 720\n300 key Escape\n360 key Escape\n");
  EXPECT_EQ(twice["panels"], nlohmann::json::array()) << "a second press closes the question";

  // The tap is at 640 - 110 = 530 and 360 - 90 = 270: y grows upwards in scripts. quit_probe
  // serves as a marker to look for in prefs.json.
  const nlohmann::json quit =
      Run("quit", "0 screen 1280 720\n0 store quit_probe int 7\n300 key Escape\n360 tap 530 270\n");
  EXPECT_EQ(quit["quit_requested"], true) << quit.dump(2);
  EXPECT_LT(quit["frames"], 400) << "the run ends at the accept";
  std::ifstream prefs(dir / "quit" / "prefs.json");
  ASSERT_TRUE(prefs.good()) << "the prefs are saved on the way out";
  const nlohmann::json saved = nlohmann::json::parse(prefs, nullptr, false);
  EXPECT_NE(saved.dump().find("quit_probe"), std::string::npos) << saved.dump();
}

}  // namespace
