/*
 * Checks that a long clip, read from its file while it plays, mixes to the same output as a copy
 * held fully in memory. It also checks that short clips are decoded whole instead, and that a
 * stream whose file has gone falls silent. MixOnce does the playing, with a new mixer for each run
 * so that two runs share no voice or buffered output.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 8000;  // about two windows of the stream, at the mixer's rate

std::vector<float> MixOnce(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
                           std::int64_t from) {
  Mixer mixer;
  Voice* voice = mixer.Acquire();
  voice->SetClip(clip);
  voice->SetLoop(loop);
  voice->SetPitch(pitch);
  // Comes after SetClip, which rewinds the voice.
  voice->SetSamplePosition(from);
  voice->Play();
  std::vector<float> out(2 * kFrames);
  // Ten steps of 800 frames. Reading after each mix keeps the mixer's ring from filling up, since
  // output that does not fit is dropped.
  for (int done = 0; done < kFrames; done += 800) {
    mixer.Mix(800);
    mixer.Read(out.data() + 2 * done, 800);
  }
  return out;
}

TEST(ClipStreamTest, LongClipStreamsAndMixesWhatItsWholeDecodeHolds) {
  const auto streamed = AudioClip::Open(MUSIC_LOOP);
  ASSERT_TRUE(streamed);
  ASSERT_TRUE(streamed->IsStreamed());
  const std::int64_t frames = streamed->Frames();
  // The reference: the same samples in a clip that has no file behind it.
  const auto decoded = AudioClip::FromSamples(
      "decoded", streamed->Channels(), streamed->SampleRate(),
      std::vector<float>(streamed->Samples().begin(), streamed->Samples().end()));
  ASSERT_EQ(decoded->Frames(), frames);
  struct Case {
    float pitch;
    bool loop;
    std::int64_t from;
  };
  // From the start; over the loop's wrap, slowed; over the end of a clip that stops; a jump
  // into the middle, sped up.
  for (const Case& c : {Case{1.0f, false, 0}, Case{0.75f, true, frames - 3000},
                        Case{1.0f, false, frames - 2000}, Case{1.6f, true, frames / 2}}) {
    SCOPED_TRACE(c.from);
    const auto ours = MixOnce(streamed, c.pitch, c.loop, c.from);
    const auto whole = MixOnce(decoded, c.pitch, c.loop, c.from);
    ASSERT_EQ(ours.size(), whole.size());
    // Stops at the first difference. The index counts floats, two for each output frame.
    for (std::size_t i = 0; i < ours.size(); ++i) ASSERT_FLOAT_EQ(ours[i], whole[i]) << i;
  }
}

TEST(ClipStreamTest, ShortClipsDecodeWholeAndOnlyOnFirstUse) {
  const auto tone = AudioClip::Open(AUDIO_TEST_DATA "/tone.ogg");
  ASSERT_TRUE(tone);
  EXPECT_FALSE(tone->IsStreamed());
  // A clip that is not streamed has no stream to offer, and asking for one must not decode it.
  EXPECT_FALSE(tone->OpenStream());
  EXPECT_FALSE(tone->IsDecoded());
  Mixer mixer;
  // Handing a short clip to a voice is its first use, so the decode happens here and not during a
  // mix.
  mixer.Acquire()->SetClip(tone);
  EXPECT_TRUE(tone->IsDecoded());
}

TEST(ClipStreamTest, StreamWhoseFileWentAwayPlaysSilenceWithOneError) {
  // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
  std::string pattern = (fs::temp_directory_path() / "flumo-stream-XXXXXX").string();
  const fs::path folder = ::mkdtemp(pattern.data());
  const fs::path file = folder / "music.ogg";
  fs::copy_file(MUSIC_LOOP, file);
  const auto clip = AudioClip::Open(file);
  ASSERT_TRUE(clip && clip->IsStreamed());
  // The clip has read its header by now, but its audio is still to come from the file that is
  // removed here.
  fs::remove_all(folder);
  // Starts after opening, so only messages from playback are counted. The ten mixes may log one
  // error between them, not one each.
  LogCapture log;
  const auto out = MixOnce(clip, 1.0f, true, 0);
  for (float sample : out) ASSERT_EQ(sample, 0.0f);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, file.string()));
}

}  // namespace
}  // namespace Engine
