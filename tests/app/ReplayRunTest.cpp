#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A flumo run in a fresh data folder of its own; returns its report.
nlohmann::json RunFlumo(const fs::path& dir, const std::string& name, const std::string& args) {
  const fs::path data = dir / name;
  fs::remove_all(data);
  fs::create_directories(data);
  const fs::path report = dir / (name + ".json");
  const std::string command = std::string(FLUMO_EXE) + " --headless --seed 1 --frames 6000 " +
                              args + " --data-dir " + data.string() + " --report " +
                              report.string() + " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(report);
  return nlohmann::json::parse(in, nullptr, false);
}

// The autoplayer's own taps are recorded like a child's; played back without it, the script
// drives the same run: the same level played, the same saves and the same final state.
TEST(ReplayRunTest, ASeededAutoplayRunHasAPinnedHashAndItsRecordingReplaysIt) {
  const Testing::TempFolder folder("flumo-replay-run");
  const std::filesystem::path& dir = folder.Path();
  const std::string recording = (dir / "r.txt").string();

  const nlohmann::json first =
      RunFlumo(dir, "first", "--autoplay=WEIGHT_LIFTING --record " + recording);
  const nlohmann::json again = RunFlumo(dir, "again", "--autoplay=WEIGHT_LIFTING");
  const nlohmann::json replay = RunFlumo(dir, "replay", "--input " + recording);

  EXPECT_EQ(first["progress"]["autoplay"]["levels_played"],
            nlohmann::json::array({"WEIGHT_LIFTING"}));
  EXPECT_EQ(first["state_hash"], "84f64f531124ede0") << first.dump(2);
  EXPECT_EQ(again["state_hash"], first["state_hash"]);
  EXPECT_EQ(replay["state_hash"], first["state_hash"]) << replay.dump(2);
  EXPECT_EQ(replay["frames"], first["frames"]);  // the recording ends with the autoplayer's quit
  EXPECT_EQ(replay["scene_history"], first["scene_history"]);
  EXPECT_EQ(replay["progress"]["stars"], first["progress"]["stars"]);
  EXPECT_EQ(replay["progress"]["autoplay"]["finished"], false);  // no autoplayer this time

  std::ifstream in(recording);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("0 store score0x243 int 2800\n"), std::string::npos) << text.str();
}

TEST(ReplayRunTest, ABadScriptStopsTheRunWithItsFileAndLine) {
  const Testing::TempFolder folder("flumo-replay-bad");
  const std::filesystem::path& dir = folder.Path();
  const fs::path script = dir / "bad.txt";
  std::ofstream(script) << "# fine\n5 tap 1\n";
  const fs::path err = dir / "err.txt";
  const std::string command = std::string(FLUMO_EXE) + " --headless --frames 5 --data-dir " +
                              dir.string() + " --input " + script.string() + " 2>" + err.string();
  EXPECT_NE(std::system(command.c_str()), 0);
  std::ifstream in(err);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "flumo: " + script.string() + ":2: tap takes X Y in pixels");
}

}  // namespace
