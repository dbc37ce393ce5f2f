#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/log/Log.h"
#include "tests/support/Harness.h"

namespace TOLM::SceneManagement {

// A run with the start scene and a few of the game's scenes, the fade template and the loader's
// start-up switch. Scene loader debug lines are on unless a test says otherwise.
class SceneLoaderFixture : public ::testing::Test {
 protected:
  SceneLoaderFixture();

  // Writes the settings record with these fields and reloads it.
  void UseSettings(nlohmann::json fields);
  // Starts the run; the start-up switch brings up the first scene.
  void Start();
  // Starts and waits until the first scene is up and the screen clear again.
  void StartInFirstScene();
  // Frames until the loader is idle; fails the test after `max_frames`.
  long RunUntilIdle(long max_frames = 600);
  void RunUntilScreenClear();
  // Every scene that became active since the run started.
  const std::vector<std::string>& History() { return harness.GetRuntime().SceneHistory(); }
  bool Logged(Engine::LogType type, const std::string& line) {
    return harness.Log().Contains(type, line);
  }

  Testing::Harness harness;
};

}  // namespace TOLM::SceneManagement
