#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "tests/support/Harness.h"

// A run whose start scene is a level shell with nothing in it but what a test adds, with the
// audio layer started and the game's real sounds.
class ShellFixture : public ::testing::Test {
 protected:
  // `extra` adds objects before the shell opens.
  explicit ShellFixture(std::function<void()> extra = {});

  void Start() { harness.Start(); }
  void RunSeconds(double seconds);
  static bool Playing(const std::string& clip, bool voice = false);
  bool Logged(Engine::LogType type, const std::string& line) {
    return harness.Log().Contains(type, line);
  }

  Testing::Harness harness;
};
