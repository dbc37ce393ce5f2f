#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kData = AUDIO_TEST_DATA;

void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutChunk(Bytes& out, const char* id, const Bytes& body) {
  out.insert(out.end(), id, id + 4);
  Put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
}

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
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Bytes Pcm16(const std::vector<std::int16_t>& samples) {
  Bytes out;
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

Bytes Float32(const std::vector<float>& samples) {
  Bytes out;
  for (float s : samples) {
    std::uint32_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    Put32(out, bits);
  }
  return out;
}

Bytes ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(AudioClipTest, OggFilesDecodeToTheirExactLength) {
  struct Case {
    const char* file;
    int channels;
    int rate;
  };
  for (const Case& c : {Case{"tone.ogg", 1, 22050}, Case{"stereo.ogg", 2, 44100}}) {
    SCOPED_TRACE(c.file);
    LogCapture log;
    const auto clip = AudioClip::Load(kData + "/" + c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.rate);
    EXPECT_EQ(clip->Frames(), 11025);
    EXPECT_FLOAT_EQ(clip->Length(), 11025.0f / static_cast<float>(c.rate));
    EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(11025 * c.channels));
    // Written at half scale; lossy coding moves the peak only a little.
    EXPECT_NEAR(Peak(*clip), 0.5f, 0.05f);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
  }
}

TEST(AudioClipTest, LoadNamesTheClipAfterTheFile) {
  const auto clip = AudioClip::Load(kData + "/tone.ogg");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "tone");
}

TEST(AudioClipTest, WavFilesDecodeToFloatSamples) {
  struct Case {
    const char* what;
    Bytes file;
    int channels;
    int rate;
    std::vector<float> samples;
  };
  Bytes extensible = FormatChunk(0xFFFE, 1, 8000, 32);
  Put16(extensible, 22);
  Put16(extensible, 32);
  Put32(extensible, 0x4);
  Put16(extensible, 3);  // float sub-format
  extensible.resize(40, 0);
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
    const auto clip = AudioClip::Decode("w", c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.rate);
    EXPECT_EQ(std::vector<float>(clip->Samples().begin(), clip->Samples().end()), c.samples);
  }
}

TEST(AudioClipTest, BadFilesLogWhyAndGiveNoClip) {
  const Bytes ogg = ReadFile(kData + "/tone.ogg");
  const Bytes good_fmt = FormatChunk(1, 1, 8000, 16);
  Bytes damaged_ogg = ogg;
  std::fill(damaged_ogg.begin() + 40, damaged_ogg.begin() + 200, 0xAB);
  Bytes truncated_wav = Riff({{"fmt ", good_fmt}, {"data", Pcm16({1, 2, 3, 4})}});
  truncated_wav.resize(truncated_wav.size() - 3);
  struct Case {
    const char* what;
    Bytes file;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", {}, "neither Ogg Vorbis nor WAV"},
      {"text", {'h', 'e', 'l', 'l', 'o', '!'}, "neither Ogg Vorbis nor WAV"},
      {"riff without wave",
       {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
       "not a RIFF WAVE file"},
      {"ogg header only", Bytes(ogg.begin(), ogg.begin() + 30), "truncated"},
      {"ogg with a damaged header", damaged_ogg, "Vorbis"},
      {"8-bit pcm", Riff({{"fmt ", FormatChunk(1, 1, 8000, 8)}, {"data", Bytes{1, 2}}}),
       "unsupported sample format"},
      {"data chunk cut short", truncated_wav, "truncated"},
      {"no data chunk", Riff({{"fmt ", good_fmt}}), "no data chunk"},
      {"data before format", Riff({{"data", Pcm16({1})}, {"fmt ", good_fmt}}),
       "data chunk before format chunk"},
      {"no frames", Riff({{"fmt ", good_fmt}, {"data", {}}}), "no whole frames"},
      {"six channels",
       Riff({{"fmt ", FormatChunk(1, 6, 8000, 16)}, {"data", Pcm16({1, 2, 3, 4, 5, 6})}}),
       "6 channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_EQ(AudioClip::Decode("bad", c.file), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "cannot load 'bad'"));
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, c.reason));
  }
}

TEST(AudioClipTest, MissingFileLogsAndGivesNoClip) {
  LogCapture log;
  EXPECT_EQ(AudioClip::Load(kData + "/absent.ogg"), nullptr);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "cannot open"));
}

TEST(AudioClipTest, FromSamplesRejectsWhatCannotBePlayed) {
  EXPECT_THROW(AudioClip::FromSamples("c", 3, 48000, std::vector<float>(6)), std::invalid_argument);
  EXPECT_THROW(AudioClip::FromSamples("c", 1, 0, std::vector<float>(6)), std::invalid_argument);
  EXPECT_THROW(AudioClip::FromSamples("c", 2, 48000, std::vector<float>(3)), std::invalid_argument);
  EXPECT_THROW(AudioClip::FromSamples("c", 1, 48000, {}), std::invalid_argument);
  const auto clip = AudioClip::FromSamples("c", 2, 8000, std::vector<float>(4000));
  EXPECT_EQ(clip->Frames(), 2000);
  EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
}

}  // namespace
}  // namespace Engine
