/*
 * Kills the game with SIGKILL at a named point of its save, then starts it again on the same
 * folder and checks that the progress survived. RunGame() forks and execs the executable, passing
 * the kill point in an environment variable, and hands back the raw wait status so that a signal
 * can be told from an exit. The folder is examined between the two runs, because the second is
 * expected to clear the leftovers.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// Runs the game on `dir`, its errors into dir/stderr, and returns its wait status.
int RunGame(const fs::path& dir, const std::vector<std::string>& options, const char* kill_at) {
  const pid_t child = ::fork();
  if (child == 0) {
    // Set in the child alone, so the variable does not leak into the test process or the run that
    // follows.
    if (kill_at) ::setenv("FLUMO_KILL_AT_SAVE", kill_at, 1);
    const std::string err = (dir / "stderr").string();
    // Exit status 126 marks a failed redirect and 127 a failed exec. _exit() skips the exit
    // handlers and stream flushing that the forked copy inherited from the test process.
    if (!std::freopen(err.c_str(), "w", stderr)) ::_exit(126);
    std::vector<std::string> args = {FLUMO_EXE, "--headless", "--data-dir", dir.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // argv borrows the strings' buffers, so args must be complete before this loop and must
    // outlive the exec.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(FLUMO_EXE, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

std::vector<std::string> NamesBesidesPrefs(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name != "prefs.json" && name != "stderr" && name != "report.json") names.push_back(name);
  }
  return names;
}

// The game is killed at each point of its first save (the autoplay raising the kilocalories),
// then started again: the progress from before is there, whole, and the leftovers are gone.
TEST(KillAtSaveTest, AGameKilledWhileSavingStartsAgainWithItsProgress) {
  const std::string before =
      R"({"int":{"score0x243":900,"starsCount_2":3,"games_played_total_228":4}})";
  struct Case {
    const char* point;
    bool replaced;  // the new file is in place when the kill comes
  };
  const Case cases[] = {
      {"write", false}, {"fsync", false}, {"rename", false}, {"folder-sync", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    const Testing::TempFolder folder("flumo-kill-" + std::string(c.point));
    const fs::path& dir = folder.Path();
    std::ofstream(dir / "prefs.json") << before;

    const int killed = RunGame(dir, {"--autoplay=WEIGHT_LIFTING", "--frames", "20000"}, c.point);
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << ReadFile(dir / "stderr");
    // By folder-sync the new file is in place, with 2800 in it. At the three earlier points the
    // old file must be byte for byte what was written above.
    if (c.replaced) {
      EXPECT_TRUE(NamesBesidesPrefs(dir).empty());
      EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "prefs.json"))["int"]["score0x243"], 2800);
    } else {
      EXPECT_EQ(ReadFile(dir / "prefs.json"), before);
      EXPECT_EQ(NamesBesidesPrefs(dir).size(), 1u) << "the temporary of the unfinished save";
    }

    // No kill point and no autoplay this time, so kkal shows what the file held: 2800 after
    // folder-sync, 900 after the others.
    const int status =
        RunGame(dir, {"--frames", "2", "--report", (dir / "report.json").string()}, nullptr);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir / "stderr");
    EXPECT_EQ(ReadFile(dir / "stderr").find("[error]"), std::string::npos)
        << ReadFile(dir / "stderr");
    const nlohmann::json progress =
        nlohmann::json::parse(ReadFile(dir / "report.json"))["progress"];
    EXPECT_EQ(progress["kkal"], c.replaced ? 2800 : 900);
    EXPECT_EQ(progress["stars"]["JUMPING_ROPES"], 3);
    EXPECT_EQ(progress["games_played"], 4);
    EXPECT_TRUE(NamesBesidesPrefs(dir).empty()) << NamesBesidesPrefs(dir).front();
  }
}

}  // namespace
