#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"

namespace Engine {
namespace {

std::vector<std::string> journal;

void GameReset() {
  journal.push_back("Game/Test.Score");
}
void AudioReset() {
  journal.push_back("Audio/Test.Groups");
}
void FoundationA() {
  journal.push_back("Foundation/Test.A");
}
void FoundationB() {
  journal.push_back("Foundation/Test.B");
}
void Failing() {
  throw std::runtime_error("broken reset");
}

// Only this test's entries, in the order the registry holds them.
std::vector<std::string> TestEntries() {
  std::vector<std::string> names = RunState::Names();
  std::erase_if(names,
                [](const std::string& name) { return name.find("/Test.") == std::string::npos; });
  return names;
}

TEST(RunStateTest, ResetsRunTopLayerFirstThenByNameAndSurviveAFailure) {
  // Registered out of order, as files of a program are initialised in no promised order.
  RunState::Register(RunLayer::Foundation, "Test.B", &FoundationB);
  RunState::Register(RunLayer::Game, "Test.Score", &GameReset);
  RunState::Register(RunLayer::Foundation, "Test.A", &FoundationA);
  RunState::Register(RunLayer::Audio, "Test.Failing", &Failing);
  RunState::Register(RunLayer::Audio, "Test.Groups", &AudioReset);
  RunState::Register(RunLayer::Foundation, "Test.A", &FoundationB);  // the first one stays

  const std::vector<std::string> order = {"Game/Test.Score", "Audio/Test.Failing",
                                          "Audio/Test.Groups", "Foundation/Test.A",
                                          "Foundation/Test.B"};
  EXPECT_EQ(TestEntries(), order);

  LogCapture log;
  journal.clear();
  {
    Runtime run;  // one run: every reset at its start and again at its end
  }
  const std::vector<std::string> once = {"Game/Test.Score", "Audio/Test.Groups",
                                         "Foundation/Test.A", "Foundation/Test.B"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(journal, twice);
  EXPECT_TRUE(log.Contains(LogType::Exception, "Test.Failing: broken reset"));
  // The engine's own state goes after every layer above it.
  const std::vector<std::string> all = RunState::Names();
  const auto engine = std::find_if(all.begin(), all.end(),
                                   [](const std::string& n) { return n.starts_with("Engine/"); });
  ASSERT_NE(engine, all.end());
  EXPECT_TRUE(std::all_of(engine, all.end(),
                          [](const std::string& n) { return n.starts_with("Engine/"); }));
}

}  // namespace
}  // namespace Engine
