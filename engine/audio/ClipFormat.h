#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// The shape of a clip's audio: interleaved channels at a rate, and how many frames there are.
struct ClipFormat {
  int channels = 0;
  int sample_rate = 0;
  std::int64_t frames = 0;
};

// Bounds a clip must keep, so that a damaged header cannot ask for absurd memory or timing.
inline constexpr int kMinClipSampleRate = 8000;
inline constexpr int kMaxClipSampleRate = 192000;
// Ten minutes of 48 kHz stereo (230 MB of samples).
inline constexpr std::int64_t kMaxClipSamples = std::int64_t{10} * 60 * 48000 * 2;
inline constexpr std::int64_t kMaxClipFileBytes = std::int64_t{256} << 20;

// Why a clip of this format cannot be played, or empty when it can.
std::string ClipFormatProblem(const ClipFormat& format);

}  // namespace Engine
