/*
 * Holds audio either as samples given up front or as a file decoded on demand. Open reads just the
 * format, and the samples follow when Decode or Samples is called. Long files that can be streamed
 * are played through OpenStream instead; Decode leaves them alone, and Samples loads them whole if
 * asked. Decoding problems are logged and yield silence, while FromSamples throws on bad input and
 * Open returns null.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/ClipReader.h"
#include "engine/audio/ClipStream.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

std::string Quoted(const std::filesystem::path& file) {
  return "'" + file.string() + "'";
}

// Damaged float files can hold NaN or infinities, which would poison the whole mix.
std::size_t SilenceNonFinite(std::vector<float>& samples) {
  std::size_t count = 0;
  for (float& sample : samples) {
    if (std::isfinite(sample)) continue;
    sample = 0.0f;
    ++count;
  }
  return count;
}

// The samples of the file, or none (logged) when they cannot be used.
std::vector<float> DecodeFile(const std::filesystem::path& file, int channels, int sample_rate) {
  std::string error;
  std::vector<float> samples;
  std::vector<std::string> warnings;
  if (const auto reader = ClipReader::Open(file, error)) {
    error = reader->ReadAll(samples, warnings);
    const ClipFormat& format = reader->Format();
    // The file is read again some time after Open, and the clip keeps the channels and rate it saw
    // then; samples in another layout would play wrongly.
    if (error.empty() && (format.channels != channels || format.sample_rate != sample_rate))
      error = "the file changed its format since it was opened";
  }
  if (error.empty() && samples.size() < static_cast<std::size_t>(channels))
    error = "no whole frames of audio";
  if (!error.empty()) {
    Log::Error("AudioClip: cannot decode " + Quoted(file) + ", it plays as silence: " + error);
    return {};
  }
  // Comes after the error check, so a file that is rejected reports its error alone.
  if (const std::size_t bad = SilenceNonFinite(samples); bad > 0)
    warnings.push_back(std::to_string(bad) + " samples are not numbers and play as silence");
  if (!warnings.empty()) {
    std::string line = "AudioClip: " + Quoted(file) + ": " + warnings.front();
    for (std::size_t i = 1; i < warnings.size(); ++i) line += "; " + warnings[i];
    Log::Warning(line);
  }
  // Drops an incomplete last frame: 7 stereo samples become 7 / 2 * 2 = 6.
  samples.resize(samples.size() / static_cast<std::size_t>(channels) *
                 static_cast<std::size_t>(channels));
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sample_rate, std::int64_t frames)
    : name_(std::move(name)), channels_(channels), sample_rate_(sample_rate), frames_(frames) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int channels,
                                                        int sample_rate,
                                                        std::vector<float> samples) {
  const auto count = static_cast<std::int64_t>(samples.size());
  // Testing the channels first avoids a division by zero. A count that does not split into whole
  // frames, such as 7 samples in stereo, becomes 0 frames, and ClipFormatProblem judges the
  // result.
  const std::int64_t frames = channels > 0 && count % channels == 0 ? count / channels : 0;
  if (std::string problem = ClipFormatProblem({channels, sample_rate, frames}); !problem.empty())
    throw std::invalid_argument("AudioClip '" + name + "': " + problem);
  auto clip =
      std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, sample_rate, frames));
  clip->samples_ = std::move(samples);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Open(const std::filesystem::path& path) {
  std::string error;
  const auto reader = ClipReader::Open(path, error);
  if (!reader) {
    Log::Error("AudioClip: cannot load " + Quoted(path) + ": " + error);
    return nullptr;
  }
  const ClipFormat& format = reader->Format();
  auto clip = std::shared_ptr<AudioClip>(
      new AudioClip(path.stem().string(), format.channels, format.sample_rate, format.frames));
  clip->file_ = path;
  // The limit counts samples over all channels, so a stereo file reaches it at half the frames of
  // a mono one.
  clip->streamed_ = reader->CanStream() && format.frames * format.channels > kStreamSamples;
  return clip;
}

std::span<const float> AudioClip::Samples() const {
  // Decode skips streamed clips, so they are loaded here. Their file_ is kept, as OpenStream still
  // needs it.
  if (streamed_ && samples_.empty()) samples_ = DecodeFile(file_, channels_, sample_rate_);
  Decode();
  return samples_;
}

// Null tells the caller that the clip is not streamed and its samples are to be used instead.
std::unique_ptr<ClipStream> AudioClip::OpenStream() const {
  if (!streamed_) return nullptr;
  return ClipStream::Open(file_, {channels_, sample_rate_, frames_});
}

void AudioClip::Decode() const {
  if (IsDecoded() || streamed_) return;
  samples_ = DecodeFile(file_, channels_, sample_rate_);
  // The count from the file's format gives way to what was really decoded, so frames_ matches
  // samples_; after a failed decode both are empty.
  frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
  // Cleared last, since DecodeFile reads from this path.
  file_.clear();
}

}  // namespace Engine
