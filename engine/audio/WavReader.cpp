/*
 * Reads RIFF WAVE files from disk in two stages. Open walks the chunk headers, checks the format
 * and stops at the first data chunk, keeping only its offset, its format tag and the clip's
 * format. ReadAll later goes back to that offset, loads the samples in one read and converts them
 * to float. It relies on the checks made in Open, since the constructor is private and Open is
 * where readers are made.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Enough of a format chunk for the extensible sub-format tag.
constexpr std::size_t kFormatBytes = 26;

// WAVE numbers are little-endian, so they are put together byte by byte, whatever the host's own
// order.
std::uint16_t ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool HasId(const std::uint8_t* bytes, std::string_view id) {
  return std::memcmp(bytes, id.data(), 4) == 0;
}

struct WavFormat {
  std::uint16_t tag = 0;
  int channels = 0;
  // Kept unsigned, so a rate above INT32_MAX passes CheckFormat and is capped in ToClipFormat
  // instead of turning negative.
  std::uint32_t sample_rate = 0;
  int bits = 0;
};

// `size` is the number of bytes really read into `body`; below 16 the basic fields are incomplete.
// An extensible chunk too short for a sub-format keeps its tag, which CheckFormat then refuses.
std::optional<WavFormat> ParseFormat(const std::uint8_t* body, std::size_t size) {
  if (size < 16) return std::nullopt;
  WavFormat format{ReadU16(&body[0]), ReadU16(&body[2]), ReadU32(&body[4]), ReadU16(&body[14])};
  // Extensible files carry the real tag as the first two bytes of their sub-format GUID.
  if (format.tag == kFormatExtensible && size >= kFormatBytes) format.tag = ReadU16(&body[24]);
  return format;
}

// Returns an empty string for a usable format. What passes here has 2 or 4 bytes per sample and at
// least one channel, which ToClipFormat needs for its division and ReadAll for its choice of
// sample size.
std::string CheckFormat(const WavFormat& format) {
  if (format.channels <= 0 || format.sample_rate == 0) return "invalid format chunk";
  if (format.tag == kFormatPcm && format.bits == 16) return {};
  if (format.tag == kFormatFloat && format.bits == 32) return {};
  return "unsupported sample format (tag " + std::to_string(format.tag) + ", " +
         std::to_string(format.bits) + " bits); use 16-bit PCM or 32-bit float";
}

// Leaves the file at its start, where Open goes on to read the RIFF header.
long FileSize(std::FILE* file) {
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::rewind(file);
  return size;
}

ClipFormat ToClipFormat(const WavFormat& format, std::uint32_t data_bytes) {
  // For 16-bit stereo a frame has 2 * 2 = 4 bytes, so 10 bytes of data make 2 frames.
  const auto frame_bytes = static_cast<std::int64_t>(format.bits / 8) * format.channels;
  // A trailing partial frame is dropped. Rates beyond int are refused later as absurd.
  const int rate = static_cast<int>(std::min<std::uint32_t>(format.sample_rate, INT32_MAX));
  return {format.channels, rate, data_bytes / frame_bytes};
}

}  // namespace

std::unique_ptr<ClipReader> WavReader::Open(FileHandle file, std::string& error) {
  const long size = FileSize(file.get());
  std::array<std::uint8_t, 12> riff{};
  if (std::fread(riff.data(), 1, riff.size(), file.get()) != riff.size() ||
      !HasId(riff.data(), "RIFF") || !HasId(riff.data() + 8, "WAVE")) {
    error = "not a RIFF WAVE file";
    return nullptr;
  }
  std::optional<WavFormat> format;
  std::array<std::uint8_t, 8> header{};
  // A header cut short by the end of the file ends the walk, which is also how a file without a
  // data chunk gets to the error at the bottom.
  while (std::fread(header.data(), 1, header.size(), file.get()) == header.size()) {
    // Where the chunk's body starts. The seek at the end of the loop counts from here, so it does
    // not matter how much of a format chunk was read; a 5-byte chunk puts the next header at
    // `offset` + 6.
    const long offset = std::ftell(file.get());
    const std::uint32_t chunk_size = ReadU32(&header[4]);
    if (chunk_size > static_cast<std::uint64_t>(size - offset)) {
      error = "the file is truncated";
      return nullptr;
    }
    if (HasId(header.data(), "fmt ")) {
      std::array<std::uint8_t, kFormatBytes> body{};
      // A format chunk may be longer or shorter than the buffer: of 40 bytes the first 26 are
      // read, of 16 just those 16.
      const std::size_t wanted = std::min<std::size_t>(chunk_size, body.size());
      format = std::fread(body.data(), 1, wanted, file.get()) == wanted
                   ? ParseFormat(body.data(), wanted)
                   : std::nullopt;
      if (!format) {
        error = "invalid format chunk";
        return nullptr;
      }
      // The assignment also leaves `error` empty when the format is fine.
      if (error = CheckFormat(*format); !error.empty()) return nullptr;
    } else if (HasId(header.data(), "data")) {
      if (!format) {
        error = "data chunk before format chunk";
        return nullptr;
      }
      // The reader takes over the file. The size check above has already shown that the whole data
      // chunk lies within it.
      return std::unique_ptr<ClipReader>(
          new WavReader(std::move(file), ToClipFormat(*format, chunk_size), format->tag, offset));
    }
    // Chunks are padded to an even size.
    std::fseek(file.get(), offset + chunk_size + (chunk_size & 1), SEEK_SET);
  }
  error = "no data chunk";
  return nullptr;
}

// Seeks to the data first, so it can be called more than once and wherever the file position
// stands. `samples` is touched only after the whole read has succeeded.
std::string WavReader::ReadAll(std::vector<float>& samples, std::vector<std::string>&) {
  // Counted in whole frames, so the bytes of a trailing partial frame are not read at all.
  const auto count = static_cast<std::size_t>(Format().frames * Format().channels);
  const std::size_t bytes_per_sample = tag_ == kFormatPcm ? 2 : 4;
  std::vector<std::uint8_t> data(count * bytes_per_sample);
  if (std::fseek(File(), data_offset_, SEEK_SET) != 0 ||
      std::fread(data.data(), 1, data.size(), File()) != data.size())
    return "the file is truncated";
  samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &data[i * bytes_per_sample];
    if (tag_ == kFormatPcm) {
      // Dividing by 32768 maps -32768 to -1 and 32767 to just under 1.
      samples[i] = static_cast<float>(static_cast<std::int16_t>(ReadU16(p))) / 32768.0f;
    } else {
      const std::uint32_t bits = ReadU32(p);
      // Float samples are copied bit for bit, without clamping.
      std::memcpy(&samples[i], &bits, sizeof(float));
    }
  }
  return {};
}

}  // namespace Engine
