/*
 * Decodes a RIFF WAVE file held in memory into float samples. DecodeWav walks the chunks in file
 * order: a format chunk is parsed and checked, the first data chunk is converted and ends the
 * walk, and other chunks are skipped. ConvertSamples relies on CheckFormat having accepted the
 * format, so a data chunk that comes first is refused. Bounds come from the span's real size; the
 * size field in the RIFF header is not read.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAVE numbers are little-endian; putting them together byte by byte works on any host and at any
// alignment. The bytes 34 12 (hex) give 0x1234.
std::uint16_t ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Compares exactly four bytes, so the caller must make sure that `bytes` holds at least that many.
bool HasId(std::span<const std::uint8_t> bytes, std::string_view id) {
  return std::memcmp(bytes.data(), id.data(), 4) == 0;
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sample_rate = 0;
  int bits = 0;
};

// Needs the 16 bytes of the basic format chunk. The byte rate and block size at offsets 8 to 13
// are passed over, as ConvertSamples works out the frame size itself. An extensible chunk too
// short for a sub-format keeps its tag and is then turned down by CheckFormat.
std::optional<Format> ParseFormat(std::span<const std::uint8_t> body) {
  if (body.size() < 16) return std::nullopt;
  Format format{ReadU16(&body[0]), ReadU16(&body[2]), static_cast<int>(ReadU32(&body[4])),
                ReadU16(&body[14])};
  // Extensible files carry the real tag as the first two bytes of their sub-format GUID.
  if (format.tag == kFormatExtensible && body.size() >= 26) format.tag = ReadU16(&body[24]);
  return format;
}

// Returns an empty string for a usable format. A rate above the int range has turned negative in
// ParseFormat and is refused here as well.
std::string CheckFormat(const Format& format) {
  if (format.channels <= 0 || format.sample_rate <= 0) return "invalid format chunk";
  if (format.tag == kFormatPcm && format.bits == 16) return {};
  if (format.tag == kFormatFloat && format.bits == 32) return {};
  return "unsupported sample format (tag " + std::to_string(format.tag) + ", " +
         std::to_string(format.bits) + " bits); use 16-bit PCM or 32-bit float";
}

void ConvertSamples(const Format& format, std::span<const std::uint8_t> data,
                    std::vector<float>& out) {
  // CheckFormat leaves only 2 or 4 bytes per sample and at least one channel, so the division
  // below is never by zero. For 16-bit stereo a frame is 4 bytes, and 10 bytes of data give 2
  // frames, or 4 samples.
  const std::size_t bytes_per_sample = static_cast<std::size_t>(format.bits / 8);
  const std::size_t frame_bytes = bytes_per_sample * static_cast<std::size_t>(format.channels);
  // A trailing partial frame is dropped.
  const std::size_t count = data.size() / frame_bytes * static_cast<std::size_t>(format.channels);
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &data[i * bytes_per_sample];
    if (format.tag == kFormatPcm) {
      // The cast to a signed type restores negative samples; -32768 becomes -1 and 32767 just
      // under 1.
      out[i] = static_cast<float>(static_cast<std::int16_t>(ReadU16(p))) / 32768.0f;
    } else {
      const std::uint32_t bits = ReadU32(p);
      // The bits are copied as they are, so float samples beyond -1..1 are kept.
      std::memcpy(&out[i], &bits, sizeof(float));
    }
  }
}

}  // namespace

DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !HasId(bytes, "RIFF") || !HasId(bytes.subspan(8), "WAVE"))
    return DecodedAudio::Failure("not a RIFF WAVE file");

  std::optional<Format> format;
  std::size_t offset = 12;
  while (offset + 8 <= bytes.size()) {
    const auto id = bytes.subspan(offset, 4);
    const std::size_t size = ReadU32(&bytes[offset + 4]);
    offset += 8;
    // Subtracting keeps the test free of overflow; the loop condition guarantees that `offset` is
    // within the file here.
    if (size > bytes.size() - offset) return DecodedAudio::Failure("the file is truncated");
    const auto body = bytes.subspan(offset, size);
    if (HasId(id, "fmt ")) {
      format = ParseFormat(body);
      if (!format) return DecodedAudio::Failure("invalid format chunk");
      if (std::string problem = CheckFormat(*format); !problem.empty())
        return DecodedAudio::Failure(std::move(problem));
    } else if (HasId(id, "data")) {
      if (!format) return DecodedAudio::Failure("data chunk before format chunk");
      DecodedAudio audio{format->channels, format->sample_rate, {}, {}};
      ConvertSamples(*format, body, audio.samples);
      return audio;
    }
    // A chunk of 5 bytes moves on by 6. If the last chunk lacks its padding byte, `offset` lands
    // one past the end and the loop condition stops the walk.
    offset += size + (size & 1);  // chunks are padded to an even size
  }
  return DecodedAudio::Failure("no data chunk");
}

}  // namespace Engine
