/*
 * Checks channels, rate and length in turn and returns the first problem as text.
 */
#include "engine/audio/ClipFormat.h"

namespace Engine {

std::string ClipFormatProblem(const ClipFormat& format) {
  if (format.channels != 1 && format.channels != 2)
    return std::to_string(format.channels) + " channels (only mono and stereo are supported)";
  if (format.sample_rate < kMinClipSampleRate || format.sample_rate > kMaxClipSampleRate)
    return "sample rate " + std::to_string(format.sample_rate) + " Hz is outside " +
           std::to_string(kMinClipSampleRate) + ".." + std::to_string(kMaxClipSampleRate) + " Hz";
  if (format.frames <= 0) return "no whole frames of audio";
  // Dividing the limit avoids overflow in frames * channels, and the first check has ruled out
  // zero channels. Stereo may have 28,800,000 frames.
  if (format.frames > kMaxClipSamples / format.channels)
    return std::to_string(format.frames) + " frames is longer than a clip may be";
  return {};
}

}  // namespace Engine
