#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The testers' way in as a tester takes it: the scripts in tests/app/scripts, played by
// `flumo --headless --input FILE --report FILE` from the repository's root.
class HiddenWindowRunTest : public ::testing::Test {
 protected:
  HiddenWindowRunTest() { fs::create_directories(dir); }
  ~HiddenWindowRunTest() override { fs::remove_all(dir); }

  nlohmann::json Run(const std::string& script) {
    const fs::path report = dir / (script + ".json");
    const std::string command = "cd " FLUMO_SOURCE_DIR " && " + std::string(FLUMO_EXE) +
                                " --headless --frames 100000 --input tests/app/scripts/" + script +
                                ".txt --data-dir " + (dir / script).string() + " --report " +
                                report.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    return nlohmann::json::parse(in, nullptr, false);
  }

  const fs::path dir =
      fs::temp_directory_path() /
      ("flumo-hidden-run-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(HiddenWindowRunTest, SixTapsAndTheTypedCodeOpenTheHiddenWindow) {
  const nlohmann::json run = Run("hidden_window");
  EXPECT_EQ(run["debug"]["hidden_window_open"], true) << run.dump(2);
  EXPECT_EQ(run["active_scene"], "HiddenInfo");
  EXPECT_EQ(run["log"]["errors"], 0);
}

TEST_F(HiddenWindowRunTest, CloseReturnsToTheMapWithTheOverlayOn) {
  const nlohmann::json run = Run("hidden_window_close");
  EXPECT_EQ(run["active_scene"], "MapScene") << run.dump(2);
  EXPECT_EQ(run["scene_history"],
            nlohmann::json::array({"InitScene", "MainMenu", "MapScene", "HiddenInfo", "MapScene"}));
  EXPECT_EQ(run["debug"],
            (nlohmann::json{
                {"hidden_window_open", false}, {"test_overlay_on", true}, {"captured_errors", 0}}));
}

}  // namespace
