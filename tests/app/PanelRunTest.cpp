#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The panel checks as a player runs them: the scripts in tests/app/scripts, played by
// `flumo --headless --input FILE --report FILE` from the repository's root. Each script ends the
// run itself (a quit line or the quit question's accept), so no frame limit is given.
class PanelRunTest : public ::testing::Test {
 protected:
  PanelRunTest() { fs::create_directories(dir); }
  ~PanelRunTest() override { fs::remove_all(dir); }

  nlohmann::json Run(const std::string& script) {
    const fs::path data = dir / script;
    fs::create_directories(data);
    const fs::path report = dir / (script + ".json");
    // --frames runs it unpaced; the script's own quit line ends it before the limit.
    const std::string command = "cd " FLUMO_SOURCE_DIR " && " + std::string(FLUMO_EXE) +
                                " --headless --frames 100000 --input tests/app/scripts/" + script +
                                ".txt --data-dir " + data.string() + " --report " +
                                report.string() + " 2>/dev/null";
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

TEST_F(PanelRunTest, EscapeInTheMainMenuShowsTheQuitQuestion) {
  const nlohmann::json asked = Run("quit_question");
  EXPECT_EQ(asked["active_scene"], "MainMenu");
  EXPECT_EQ(asked["panels"], nlohmann::json::array({"QuitPanel"})) << asked.dump(2);
  EXPECT_EQ(asked["quit_requested"], false);
  EXPECT_EQ(asked["frames"], 400) << "ended by its quit line";
}

TEST_F(PanelRunTest, AcceptingTheQuitQuestionEndsTheRunWithThePrefsSaved) {
  const nlohmann::json quit = Run("quit_accept");
  EXPECT_EQ(quit["quit_requested"], true) << quit.dump(2);
  EXPECT_EQ(quit["panels"], nlohmann::json::array({"QuitPanel"}));
  EXPECT_LT(quit["frames"], 400) << "the run ends at the accept";
  std::ifstream prefs(dir / "quit_accept" / "prefs.json");
  ASSERT_TRUE(prefs.good()) << "the prefs are saved on the way out";
  const nlohmann::json saved = nlohmann::json::parse(prefs, nullptr, false);
  EXPECT_NE(saved.dump().find("quit_probe"), std::string::npos) << saved.dump();
}

TEST_F(PanelRunTest, ThePauseButtonPausesWeightLiftingWithThePausePanelOpen) {
  const nlohmann::json paused = Run("weightlifting_pause");
  EXPECT_EQ(paused["active_scene"], "WeightLiftingScene");
  EXPECT_EQ(paused["paused"], true);
  EXPECT_EQ(paused["time_scale"], 0);
  EXPECT_EQ(paused["panels"], nlohmann::json::array({"PausePanel"})) << paused.dump(2);
}

TEST_F(PanelRunTest, AfterResumeWeightLiftingEndsAsUsualAndReturnsToTheMap) {
  const nlohmann::json resumed = Run("weightlifting_resume");
  EXPECT_EQ(resumed["paused"], false);
  EXPECT_EQ(resumed["panels"], nlohmann::json::array());
  EXPECT_EQ(resumed["scene_history"], nlohmann::json::array({"InitScene", "MainMenu", "MapScene",
                                                             "WeightLiftingScene", "MapScene"}))
      << resumed.dump(2);
  EXPECT_EQ(resumed["progress"]["games_played"], 1);
}

}  // namespace
