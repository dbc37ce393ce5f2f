/*
 * Checks a ring of stereo frames that one side writes and the other reads: order across the wrap,
 * silence when it runs dry, refused frames when it is full, and use from two threads. Sizes and
 * results are counted in frames, while the buffers hold two floats for each. Counting numbers the
 * frames, so one that is lost, repeated or out of place shows up in the comparison.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/audio/AudioRingBuffer.h"

namespace Engine {
namespace {

// Frames whose left and right sides are `first`, `first + 1`, ...
std::vector<float> Counting(int first, int frames) {
  std::vector<float> out;
  for (int i = 0; i < frames; ++i) {
    out.push_back(static_cast<float>(first + i));
    // The right side is negated, which makes swapped sides visible: Counting(1, 2) gives 1, -1, 2,
    // -2.
    out.push_back(-static_cast<float>(first + i));
  }
  return out;
}

TEST(AudioRingBufferTest, ReadsBackWhatWasWrittenAcrossTheWrap) {
  AudioRingBuffer ring(5);
  std::vector<float> out(6);
  // Moves both ends to slot 3 of 5. The next four frames then go to slots 3, 4, 0 and 1, and the
  // two reads take 3, 4 and 0, 1.
  ASSERT_EQ(ring.Write(Counting(0, 3).data(), 3), 3u);
  ASSERT_EQ(ring.Read(out.data(), 3), 3u);
  // One write straddles the end of storage; the reads split it elsewhere, at the end itself.
  ASSERT_EQ(ring.Write(Counting(3, 4).data(), 4), 4u);
  std::vector<float> first(4), second(4);
  EXPECT_EQ(ring.Read(first.data(), 2), 2u);
  EXPECT_EQ(ring.Read(second.data(), 2), 2u);
  EXPECT_EQ(first, Counting(3, 2));
  EXPECT_EQ(second, Counting(5, 2));
}

TEST(AudioRingBufferTest, UnderrunFillsTheRestWithSilence) {
  AudioRingBuffer ring(8);
  ring.Write(Counting(1, 2).data(), 2);
  // Filled with 9 so that the silence has to be written and cannot be left over from the start.
  std::vector<float> out(8, 9.0f);
  EXPECT_EQ(ring.Read(out.data(), 4), 2u);
  EXPECT_EQ(out, (std::vector<float>{1, -1, 2, -2, 0, 0, 0, 0}));
}

TEST(AudioRingBufferTest, OverrunDropsTheNewestFrames) {
  AudioRingBuffer ring(4);
  EXPECT_EQ(ring.Write(Counting(0, 3).data(), 3), 3u);
  // Only one slot is free, so the first of the three frames is taken and the other two are
  // refused. What was already stored stays.
  EXPECT_EQ(ring.Write(Counting(3, 3).data(), 3), 1u);
  EXPECT_EQ(ring.Write(Counting(6, 1).data(), 1), 0u);
  std::vector<float> out(8);
  EXPECT_EQ(ring.Read(out.data(), 4), 4u);
  EXPECT_EQ(out, Counting(0, 4));
}

TEST(AudioRingBufferTest, ConsumerThreadSeesEveryFrameInOrder) {
  constexpr int kTotal = 200000;
  AudioRingBuffer ring(256);
  std::thread producer([&ring] {
    for (int next = 0; next < kTotal;) {
      const int chunk = std::min(37, kTotal - next);
      // Write may take fewer frames than offered. Advancing by its result makes the refused ones
      // part of the next chunk.
      next += static_cast<int>(ring.Write(Counting(next, chunk).data(), chunk));
    }
  });
  std::vector<float> out(2 * 53);
  int expected = 0;
  bool in_order = true;
  // Has to read until the last frame before joining, because the producer keeps trying while the
  // ring is full.
  while (expected < kTotal) {
    // The result leaves out frames filled with silence, so only real frames are compared. A float
    // holds whole numbers exactly up to 2^24, well above 200000.
    const auto got = static_cast<int>(ring.Read(out.data(), 53));
    for (int i = 0; i < got; ++i) {
      in_order = in_order && out[2 * i] == static_cast<float>(expected) &&
                 out[2 * i + 1] == -static_cast<float>(expected);
      ++expected;
    }
  }
  producer.join();
  EXPECT_TRUE(in_order);
}

}  // namespace
}  // namespace Engine
