#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Decoded sound: interleaved float PCM, mono or stereo. Immutable once made, so one clip can be
// shared by any number of voices.
class AudioClip {
 public:
  // Throws std::invalid_argument unless there are 1 or 2 channels, a positive sample rate and
  // at least one whole frame.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, int channels,
                                                      int sample_rate, std::vector<float> samples);
  // Ogg Vorbis or WAV, told apart by their content. A file that cannot be used logs an error
  // and gives nullptr.
  static std::shared_ptr<const AudioClip> Decode(std::string name,
                                                 std::span<const std::uint8_t> bytes);
  // Named after the file without its extension.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  std::int64_t Frames() const { return frames_; }
  // Seconds.
  float Length() const { return static_cast<float>(frames_) / static_cast<float>(sample_rate_); }
  std::span<const float> Samples() const { return samples_; }

 private:
  AudioClip(std::string name, int channels, int sample_rate, std::vector<float> samples);

  std::string name_;
  int channels_;
  int sample_rate_;
  std::int64_t frames_;
  std::vector<float> samples_;
};

}  // namespace Engine
