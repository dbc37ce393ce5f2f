/*
 * Checks what AudioClip makes of good, damaged and unusable sound files, and of samples passed in
 * directly. Ogg files come from the test data folder, while WAV files are put together byte by
 * byte by the helpers and written to a temporary folder. The tests open a file, read its format
 * from the header, and call Samples or set the clip on a voice to force the decode. They then
 * compare the samples and the captured log, since failures are reported as a null or empty clip
 * plus a log entry.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/content/ContentFixture.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kData = AUDIO_TEST_DATA;

// Low byte first, as RIFF requires: 0x1234 is written as 34 12. Bits above the lowest 16 are
// dropped.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low half first, so 0x00010002 becomes 02 00 01 00.
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Copies exactly four bytes of the id, so it must have at least four characters.
void PutChunk(Bytes& out, const char* id, const Bytes& body) {
  out.insert(out.end(), id, id + 4);
  Put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  // RIFF chunks start at even offsets. The pad byte is not part of the stored size: a body of
  // "abc" stores size 3 but takes four bytes.
  if (body.size() % 2 == 1) out.push_back(0);
}

// Writes the 16-byte basic format: tag, channels, rate, bytes per second, bytes per frame, bits
// per sample. Mono 16-bit at 22050 Hz gives 44100 bytes per second and 2 bytes per frame. Tag 1 is
// integer PCM, 3 is float, and 0xFFFE says that an extension follows.
Bytes FormatChunk(std::uint16_t tag, int channels, int rate, int bits) {
  Bytes fmt;
  Put16(fmt, tag);
  Put16(fmt, static_cast<std::uint32_t>(channels));
  Put32(fmt, static_cast<std::uint32_t>(rate));
  Put32(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8));
  Put16(fmt, static_cast<std::uint32_t>(channels * bits / 8));
  Put16(fmt, static_cast<std::uint32_t>(bits));
  return fmt;
}

// A RIFF file of the given chunks, in order.
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const auto& [id, chunk] : chunks) PutChunk(body, id, chunk);
  Bytes file{'R', 'I', 'F', 'F'};
  // The size counts "WAVE" and the chunks, but not the eight bytes of the RIFF id and the size
  // itself.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Bytes Pcm16(const std::vector<std::int16_t>& samples) {
  Bytes out;
  // The cast keeps the two's complement bits, so -32768 is written as 00 80.
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

Bytes Float32(const std::vector<float>& samples) {
  Bytes out;
  for (float s : samples) {
    std::uint32_t bits;
    // Copies the bit pattern instead of converting the value: 0.5f is 0x3F000000 and ends up as 00
    // 00 00 3F.
    std::memcpy(&bits, &s, sizeof bits);
    Put32(out, bits);
  }
  return out;
}

Bytes ReadBytes(const std::string& path) {
  const std::string text = ReadFile(path);
  return Bytes(text.begin(), text.end());
}

// The largest magnitude over all channels, or 0 for a clip without samples. Samples decodes a clip
// that has not been decoded yet.
float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

class AudioClipTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const Bytes& bytes) {
    const fs::path file = temp / name;
    WriteFile(file, std::string(bytes.begin(), bytes.end()));
    return file;
  }

  TempFolder temp;
  // Captures from before the test body, so a test can end by checking that nothing was logged.
  // Tests that count messages per file open a capture of their own in the loop.
  LogCapture log;
};

TEST_F(AudioClipTest, OggFilesKnowTheirLengthBeforeDecodingAndDecodeToIt) {
  struct Case {
    const char* file;
    int channels;
    int rate;
  };
  for (const Case& c : {Case{"tone.ogg", 1, 22050}, Case{"stereo.ogg", 2, 44100}}) {
    SCOPED_TRACE(c.file);
    const auto clip = AudioClip::Open(kData + "/" + c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->IsDecoded());
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.rate);
    EXPECT_EQ(clip->Frames(), 11025);
    // Both files have 11025 frames, which is 0.5 s at 22050 Hz and 0.25 s at 44100 Hz.
    EXPECT_FLOAT_EQ(clip->Length(), 11025.0f / static_cast<float>(c.rate));
    // This call triggers the decode, so the checks on an undecoded clip have to stay above it. The
    // count covers both sides: 22050 samples for the stereo file.
    EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(11025 * c.channels));
    EXPECT_TRUE(clip->IsDecoded());
    EXPECT_EQ(clip->Frames(), 11025);
    // Written at half scale; lossy coding moves the peak only a little.
    EXPECT_NEAR(Peak(*clip), 0.5f, 0.05f);
  }
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u);
  EXPECT_EQ(AudioClip::Open(kData + "/tone.ogg")->Name(), "tone");
}

TEST_F(AudioClipTest, WavFilesDecodeToFloatSamples) {
  struct Case {
    const char* what;
    Bytes file;
    int channels;
    int rate;
    std::vector<float> samples;
  };
  // The extensible format adds to the 16 basic bytes an extension size of 22, the valid bits, a
  // channel mask and a sub-format whose first two bytes are the real tag.
  Bytes extensible = FormatChunk(0xFFFE, 1, 8000, 32);
  Put16(extensible, 22);
  Put16(extensible, 32);
  Put32(extensible, 0x4);
  Put16(extensible, 3);  // float sub-format
  // 16 + 2 + 22 = 40 bytes. The zeros fill the rest of the sub-format.
  extensible.resize(40, 0);
  // 16-bit samples are divided by 32768, so 16384 gives 0.5, -32768 gives exactly -1, and 32767
  // stays just below 1. The odd-sized chunk is only passed correctly if its pad byte is skipped
  // too. In the last case three samples in stereo make one whole frame and a half, and the half is
  // dropped.
  const Case cases[] = {
      {"pcm16 mono",
       Riff({{"fmt ", FormatChunk(1, 1, 22050, 16)}, {"data", Pcm16({0, 16384, -32768, 32767})}}),
       1,
       22050,
       {0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}},
      {"float stereo",
       Riff({{"fmt ", FormatChunk(3, 2, 48000, 32)},
             {"data", Float32({0.25f, -0.75f, 1.0f, 0.0f})}}),
       2,
       48000,
       {0.25f, -0.75f, 1.0f, 0.0f}},
      {"odd-sized chunk before data",
       Riff({{"fmt ", FormatChunk(1, 1, 11025, 16)},
             {"LIST", Bytes{'a', 'b', 'c'}},
             {"data", Pcm16({-16384})}}),
       1,
       11025,
       {-0.5f}},
      {"extensible float",
       Riff({{"fmt ", extensible}, {"data", Float32({0.125f})}}),
       1,
       8000,
       {0.125f}},
      {"partial last frame dropped",
       Riff({{"fmt ", FormatChunk(1, 2, 8000, 16)}, {"data", Pcm16({16384, 8192, 1})}}),
       2,
       8000,
       {0.5f, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same file. Decoding reads the file again, so Samples has to be
    // called before the next pass.
    const auto clip = AudioClip::Open(Write("w.wav", c.file));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.rate);
    EXPECT_EQ(clip->Frames(), static_cast<std::int64_t>(c.samples.size()) / c.channels);
    // An exact comparison works here because the expected values can all be held in a float
    // without rounding.
    EXPECT_EQ(std::vector<float>(clip->Samples().begin(), clip->Samples().end()), c.samples);
  }
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u);
}

// Each gives no clip and one error that names the file and says why.
TEST_F(AudioClipTest, UnusableFilesAreRefusedWhenOpened) {
  const Bytes ogg = ReadBytes(kData + "/tone.ogg");
  const Bytes good_fmt = FormatChunk(1, 1, 8000, 16);
  Bytes damaged_ogg = ogg;
  // Keeps the first 40 bytes, so the file is still recognised as Ogg, and overwrites the 160 after
  // them.
  std::fill(damaged_ogg.begin() + 40, damaged_ogg.begin() + 200, 0xAB);
  Bytes truncated_wav = Riff({{"fmt ", good_fmt}, {"data", Pcm16({1, 2, 3, 4})}});
  // The data chunk still claims 8 bytes, but only 5 are left.
  truncated_wav.resize(truncated_wav.size() - 3);
  struct Case {
    const char* what;
    Bytes file;
    const char* reason;
  };
  // Each reason is a part of the expected message. Apart from the fault it is named for, a case is
  // kept plausible: the one with six channels holds one whole frame, so only the channel count can
  // be refused. In the "4 GHz" case the rate of -1 is stored as 0xFFFFFFFF, about 4.29 billion Hz
  // when read unsigned.
  const Case cases[] = {
      {"empty", {}, "neither Ogg Vorbis nor WAV"},
      {"text", {'h', 'e', 'l', 'l', 'o', '!'}, "neither Ogg Vorbis nor WAV"},
      {"riff without wave",
       {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
       "not a RIFF WAVE file"},
      {"ogg header only", Bytes(ogg.begin(), ogg.begin() + 30), "Vorbis"},
      {"ogg with a damaged header", damaged_ogg, "Vorbis"},
      // Made the old decoder free pointers it never set.
      {"comment length near 2^32", ReadBytes(kData + "/huge-comment.ogg"), "damaged Vorbis header"},
      {"8-bit pcm", Riff({{"fmt ", FormatChunk(1, 1, 8000, 8)}, {"data", Bytes{1, 2}}}),
       "unsupported sample format"},
      {"data chunk cut short", truncated_wav, "truncated"},
      {"no data chunk", Riff({{"fmt ", good_fmt}}), "no data chunk"},
      {"data before format", Riff({{"data", Pcm16({1})}, {"fmt ", good_fmt}}),
       "data chunk before format chunk"},
      {"empty data", Riff({{"fmt ", good_fmt}, {"data", {}}}), "no whole frames"},
      {"six channels",
       Riff({{"fmt ", FormatChunk(1, 6, 8000, 16)}, {"data", Pcm16({1, 2, 3, 4, 5, 6})}}),
       "6 channels"},
      {"1 Hz", Riff({{"fmt ", FormatChunk(1, 1, 1, 16)}, {"data", Pcm16({1})}}),
       "sample rate 1 Hz"},
      {"4 GHz", Riff({{"fmt ", FormatChunk(3, 1, -1, 32)}, {"data", Float32({0.5f})}}),
       "sample rate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A capture for each case, so the count of one error belongs to this file alone.
    LogCapture case_log;
    // The extension names no format, which leaves the loader only the content to go by.
    const fs::path file = Write("bad.clip", c.file);
    EXPECT_EQ(AudioClip::Open(file), nullptr);
    EXPECT_EQ(case_log.Count(LogType::Error), 1u);
    EXPECT_TRUE(case_log.ContainsSubstring(LogType::Error, "cannot load '" + file.string() + "'"));
    EXPECT_TRUE(case_log.ContainsSubstring(LogType::Error, c.reason));
  }
}

TEST_F(AudioClipTest, WhatIsNoSoundFileIsRefusedWithoutWaiting) {
  const fs::path fifo = temp / "pipe.ogg";
  // Opening a pipe for reading normally blocks until something opens it for writing. Nothing does
  // here, so a loader that opened it that way would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    fs::path file;
    const char* reason;
  };
  for (const Case& c : {Case{temp / "absent.ogg", "cannot open"}, Case{fifo, "not a regular file"},
                        Case{temp.Path(), "not a regular file"}}) {
    SCOPED_TRACE(c.file);
    LogCapture case_log;
    EXPECT_EQ(AudioClip::Open(c.file), nullptr);
    EXPECT_TRUE(case_log.ContainsSubstring(LogType::Error, c.file.string()));
    EXPECT_TRUE(case_log.ContainsSubstring(LogType::Error, c.reason));
  }
}

// Damage that leaves audio to play is played, with one warning naming the file.
TEST_F(AudioClipTest, DamagedAudioWarnsAndPlaysWhatIsThere) {
  const fs::path truncated = kData + "/truncated.ogg";
  // Samples that are not finite are replaced, not removed: four frames go in, and four finite ones
  // must come out.
  const fs::path nan_wav =
      Write("nan.wav", Riff({{"fmt ", FormatChunk(3, 1, 8000, 32)},
                             {"data", Float32({NAN, 0.5f, INFINITY, -INFINITY})}}));
  struct Case {
    fs::path file;
    std::int64_t frames;
    const char* warning;
  };
  for (const Case& c : {Case{truncated, 194560, "truncated"}, Case{nan_wav, 4, "not numbers"}}) {
    SCOPED_TRACE(c.file);
    LogCapture case_log;
    const auto clip = AudioClip::Open(c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(c.frames));
    EXPECT_TRUE(std::all_of(clip->Samples().begin(), clip->Samples().end(),
                            [](float s) { return std::isfinite(s); }));
    // Counted after Samples has run, so this takes in warnings from opening and from decoding.
    // Both together may give only one.
    EXPECT_EQ(case_log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(case_log.ContainsSubstring(LogType::Warning, "'" + c.file.string() + "'"));
    EXPECT_TRUE(case_log.ContainsSubstring(LogType::Warning, c.warning));
    EXPECT_EQ(case_log.Count(LogType::Error), 0u);
  }
}

TEST_F(AudioClipTest, SeveralKindsOfDamageShareTheOneWarning) {
  Bytes bytes = ReadBytes(kData + "/truncated.ogg");
  // Flipping a single bit is enough to spoil the page's checksum.
  bytes[8000] ^= 0x10;  // inside the second audio page, which then fails its checksum
  const fs::path file = Write("flipped.ogg", bytes);
  const auto clip = AudioClip::Open(file);
  ASSERT_NE(clip, nullptr);
  // The undisturbed file yields 194560 samples, so fewer means that the damaged page was left out
  // rather than played.
  EXPECT_LT(clip->Samples().size(), 194560u);
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, "damaged parts of the stream were skipped"));
  EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, "truncated"));
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(AudioClipTest, ADamagedLengthInTheLastPageDoesNotMakeTheClipLong) {
  const auto clip = AudioClip::Open(kData + "/huge-length.ogg");
  ASSERT_NE(clip, nullptr);
  // The length stored in the file is not believed. What Frames reports must stay small and, as
  // checked next, match the samples that were decoded.
  EXPECT_LT(clip->Frames(), 2 * 11025);
  EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(clip->Frames()));
}

TEST_F(AudioClipTest, AClipThatFailsToDecodeIsSilentWithNoLengthAndCannotPlay) {
  const fs::path file =
      Write("later.wav", Riff({{"fmt ", FormatChunk(1, 1, 8000, 16)}, {"data", Pcm16({1, 2})}}));
  const auto clip = AudioClip::Open(file);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frames(), 2);
  // The clip is open but not decoded yet, so replacing the file now makes the later decode fail.
  WriteFile(file, "damaged since it was opened");

  Mixer mixer;
  Voice* voice = mixer.Acquire();
  // Setting the clip on a voice decodes it, so the error is logged here and not in the middle of a
  // mix.
  voice->SetClip(clip);
  EXPECT_TRUE(clip->IsDecoded());
  EXPECT_EQ(clip->Frames(), 0);
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "cannot decode '" + file.string() + "'"));
  // With no frames there is no position 5 to go to. Neither this nor the mix below may move the
  // voice away from 0.
  voice->SetSamplePosition(5);
  voice->Play();
  EXPECT_FALSE(voice->IsPlaying());
  mixer.Mix(256);
  EXPECT_EQ(voice->SamplePosition(), 0);
}

TEST_F(AudioClipTest, FromSamplesRejectsWhatCannotBePlayed) {
  EXPECT_THROW(AudioClip::FromSamples("c", 3, 48000, std::vector<float>(6)), std::invalid_argument);
  // Zero, too low and too high. 8000 Hz is accepted further down.
  for (int rate : {0, 1000, 1000000})
    EXPECT_THROW(AudioClip::FromSamples("c", 1, rate, std::vector<float>(6)),
                 std::invalid_argument);
  // Three samples cannot be split into whole stereo frames.
  EXPECT_THROW(AudioClip::FromSamples("c", 2, 48000, std::vector<float>(3)), std::invalid_argument);
  EXPECT_THROW(AudioClip::FromSamples("c", 1, 48000, {}), std::invalid_argument);
  // 4000 samples on two channels are 2000 frames, and 2000 / 8000 Hz is 0.25 s.
  const auto clip = AudioClip::FromSamples("c", 2, 8000, std::vector<float>(4000));
  EXPECT_EQ(clip->Frames(), 2000);
  EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
}

}  // namespace
}  // namespace Engine
