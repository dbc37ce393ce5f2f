/*
 * Checks that log lines reach listeners, captures and the per-type counters. A capture collects
 * messages while it is in scope; a plain listener stays until removed by its key.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"

namespace Engine {

TEST(LogTest, CaptureRecordsTypeMessageAndStack) {
  LogCapture capture;
  Log::Warning("careful");
  Log::Exception("boom", "at here\n^^^");
  ASSERT_EQ(capture.Entries().size(), 2u);
  EXPECT_TRUE(capture.Contains(LogType::Warning, "careful"));
  EXPECT_EQ(capture.Entries()[1].type, LogType::Exception);
  EXPECT_EQ(capture.Entries()[1].stack, "at here\n^^^");
  EXPECT_FALSE(capture.Contains(LogType::Error, "careful"));
}

TEST(LogTest, RemovedListenerHearsNothingMore) {
  int heard = 0;
  // The listener refers to a local variable, so it must be removed before the test returns.
  const int key = Log::AddListener([&](const LogMessage&) { ++heard; });
  LogCapture mute;
  Log::Info("one");
  Log::RemoveListener(key);
  Log::Info("two");
  EXPECT_EQ(heard, 1);
}

TEST(LogTest, LinesFromManyThreadsAreAllCounted) {
  LogCapture capture;
  // This counter covers the whole process, so only the difference counts.
  const std::size_t before = Log::Count(LogType::Error);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 100; ++i) Log::Error("x");
    });
  // All threads must finish before the counts are read: 4 times 100 lines make 400.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(Log::Count(LogType::Error) - before, 400u);
  EXPECT_EQ(capture.Count(LogType::Error), 400u);
}

}  // namespace Engine
