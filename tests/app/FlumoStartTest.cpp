#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Ended {
  int code;
  std::string errors;  // what it wrote to stderr
};

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A scratch folder as a new user would start from, with the saves' usual places inside it.
class FlumoStartTest : public ::testing::Test {
 protected:
  FlumoStartTest() {
    fs::remove_all(dir);
    fs::create_directories(dir / "cwd");
  }
  ~FlumoStartTest() override { fs::remove_all(dir); }

  // Runs `prefix flumo args` by its full path from the empty folder, with no FLUMO_ASSETS.
  Ended Run(const std::string& args, const std::string& prefix = "") const {
    const fs::path errors = dir / "stderr.txt";
    const std::string command = "cd " + (dir / "cwd").string() + " && env -u FLUMO_ASSETS" +
                                " XDG_DATA_HOME=" + (dir / "xdg-data").string() +
                                " XDG_CACHE_HOME=" + (dir / "xdg-cache").string() + " " + prefix +
                                " " + FLUMO_EXE + " " + args + " 2>" + errors.string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(errors)};
  }

  nlohmann::json Report(const fs::path& file) const {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
  }

  // One folder per test, since ctest runs them side by side.
  const fs::path dir =
      fs::temp_directory_path() / (std::string("flumo-start-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(FlumoStartTest, StartedByItsFullPathFromAnotherFolderItFindsItsAssets) {
  const Ended run = Run("--headless --frames 60 --report r.json");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.errors, "");
  const nlohmann::json report = Report(dir / "cwd/r.json");
  EXPECT_EQ(report["log"]["errors"], 0);
  EXPECT_EQ(report["log"]["warnings"], 0);
  EXPECT_EQ(report["scene_history_dropped"], 0);
}

TEST_F(FlumoStartTest, WhatItCannotUseOrWriteStopsTheRunWithExitCodeOne) {
  std::ofstream(dir / "a-file") << "x";
  const struct {
    std::string args;
    std::string prefix;
    std::string says;
  } cases[] = {
      {"--headless --data-dir /proc/x", "", "cannot create the data folder /proc/x"},
      {"--headless --data-dir " + (dir / "a-file/saves").string(), "",
       "cannot create the data folder"},
      {"--headless --report /dev/full", "", "Cannot write the report to /dev/full"},
      {"--headless --report " + (dir / "gone/r.json").string(), "",
       "the folder " + (dir / "gone").string()},
      {"--screenshot " + (dir / "gone/deeper/a.png").string(), "", "does not exist"},
      {"--headless --record " + (dir / "gone/input.txt").string(), "",
       "--record " + (dir / "gone/input.txt").string() + ": the folder"},
      {"--headless", "FLUMO_ASSETS=" + (dir / "no-assets").string(), "FLUMO_ASSETS is"},
  };
  for (const auto& c : cases) {
    const Ended run = Run("--frames 2 " + c.args, c.prefix);
    EXPECT_EQ(run.code, 1) << c.args << c.prefix;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
  EXPECT_FALSE(fs::exists(dir / "gone"));  // no folder is made for an output file
}

TEST_F(FlumoStartTest, HeadlessWithNothingToEndItKeepsToRealTime) {
  const Ended run =
      Run("--headless --report " + (dir / "r.json").string(), "timeout -s INT --preserve-status 2");
  ASSERT_EQ(run.code, 0) << run.errors;
  const long frames = Report(dir / "r.json")["frames"];
  // Two seconds less the start-up, which is long in a sanitizer build; unpaced, it runs tens of
  // thousands. FramePacerTest holds the rate itself.
  EXPECT_GE(frames, 1);
  EXPECT_LE(frames, 130);
}

TEST_F(FlumoStartTest, AutoplayLeavesThePlayersOwnSavesAlone) {
  const fs::path saves = dir / "xdg-data/flumo/prefs.json";
  fs::create_directories(saves.parent_path());
  const std::string own = R"({"int":{"score0x243":7},"float":{},"string":{}})";
  std::ofstream(saves) << own;
  fs::create_directories(dir / "tmp");
  const Ended run =
      Run("--headless --autoplay --frames 20000 --report " + (dir / "r.json").string(),
          "TMPDIR=" + (dir / "tmp").string());
  ASSERT_EQ(run.code, 0) << run.errors;
  const nlohmann::json progress = Report(dir / "r.json")["progress"];
  EXPECT_EQ(progress["autoplay"]["finished"], true);
  EXPECT_EQ(progress["autoplay"]["kkal_added"], 2800);  // from a fresh folder, not from 7
  EXPECT_EQ(Read(saves), own);
  EXPECT_EQ(fs::directory_iterator(dir / "tmp"), fs::directory_iterator());  // scratch is gone
}

TEST_F(FlumoStartTest, AnAutoplayThatFailsEndsTheHeadlessRun) {
  fs::create_directories(dir / "empty-assets");  // no map to find
  const Ended run = Run("--headless --autoplay --report " + (dir / "r.json").string(),
                        "FLUMO_ASSETS=" + (dir / "empty-assets").string() + " timeout 120");
  ASSERT_EQ(run.code, 0) << run.errors;  // 124 when the time-out had to end it
  const nlohmann::json autoplay = Report(dir / "r.json")["progress"]["autoplay"];
  EXPECT_EQ(autoplay["finished"], false);
  EXPECT_NE(autoplay["failure"], "");
}

}  // namespace
