/*
 * Plays input scripts through the real executable and checks the JSON report it leaves. The
 * fixture makes a folder named after the running test, Run() puts the data folder and report of a
 * run inside it under the script's stem, and the destructor removes the lot. One test feeds the
 * recording of its first run back in as the script of a second.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

  // `script` under tests/app/scripts, or a path of its own.
  nlohmann::json Run(const std::string& script, const std::string& more = "") {
    // The stem names both outputs: "hidden_window" gives hidden_window.json and a data folder
    // hidden_window, while the path of recorded.txt gives "recorded", so a replay does not start
    // from the saves of the run that made it.
    const std::string name = fs::path(script).stem().string();
    const fs::path report = dir / (name + ".json");
    // The relative path holds because the command changes to the source root first.
    const std::string file =
        fs::path(script).is_absolute() ? script : "tests/app/scripts/" + script + ".txt";
    const std::string command = "cd " FLUMO_SOURCE_DIR " && " + std::string(FLUMO_EXE) +
                                " --headless --frames 100000 --input " + file + " --data-dir " +
                                (dir / name).string() + " --report " + report.string() + " " +
                                more + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    // With exceptions off, a missing or broken report becomes a discarded value instead of
    // throwing here.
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

// The typed code is recorded with the taps, so the recording opens the window again.
TEST_F(HiddenWindowRunTest, ARecordingHoldsTheTypedCodeAndReplaysIt) {
  const std::string recording = (dir / "recorded.txt").string();
  Run("hidden_window", "--record " + recording);
  std::ifstream in(recording);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The newlines on both sides make this match a whole line, so a longer number or code cannot
  // pass.
  EXPECT_NE(text.find("\n410 text 7392\n"), std::string::npos) << text;
  const nlohmann::json replay = Run(recording);
  EXPECT_EQ(replay["debug"]["hidden_window_open"], true) << replay.dump(2);
}

TEST_F(HiddenWindowRunTest, CloseReturnsToTheMapWithTheOverlayOn) {
  const nlohmann::json run = Run("hidden_window_close");
  EXPECT_EQ(run["active_scene"], "MapScene") << run.dump(2);
  EXPECT_EQ(run["scene_history"],
            nlohmann::json::array({"InitScene", "MainMenu", "MapScene", "HiddenInfo", "MapScene"}));
  // This compares the entire object, so an additional debug field in the report fails it too.
  EXPECT_EQ(run["debug"],
            (nlohmann::json{
                {"hidden_window_open", false}, {"test_overlay_on", true}, {"captured_errors", 0}}));
}

}  // namespace
