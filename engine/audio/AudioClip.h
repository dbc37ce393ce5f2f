#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class ClipStream;

// Sound as interleaved float PCM, mono or stereo. A clip opened from a file knows its format and
// length from the header and decodes its samples on first use, so that registering many clips
// costs little; a long one (music) is never decoded whole: each voice streams it from the file.
// Clips are shared by any number of voices and used from the main thread only.
class AudioClip {
 public:
  // Throws std::invalid_argument unless there are 1 or 2 channels, a sample rate the clip bounds
  // allow and at least one whole frame.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, int channels,
                                                      int sample_rate, std::vector<float> samples);
  // Ogg Vorbis or WAV, told apart by their content; only the header is read now. A file that
  // cannot be used logs one error naming it and gives nullptr. Named after the file without its
  // extension.
  static std::shared_ptr<const AudioClip> Open(const std::filesystem::path& path);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  // Until decoded, the length the header declares; then what was decoded. A file that fails to
  // decode logs one error naming it and becomes a silent clip of 0 frames. A streamed clip keeps
  // the header's length.
  std::int64_t Frames() const { return frames_; }
  // Seconds.
  float Length() const { return static_cast<float>(frames_) / static_cast<float>(sample_rate_); }
  // Decodes the clip unless done before; a streamed clip decodes whole here, for callers that
  // need every sample at once (voices stream it instead).
  std::span<const float> Samples() const;
  // Decodes a clip that is not streamed, unless done before.
  void Decode() const;
  bool IsDecoded() const { return file_.empty(); }
  bool IsStreamed() const { return streamed_; }
  // A new reader of a streamed clip, or none (logged) when it is not streamed or cannot be read.
  std::unique_ptr<ClipStream> OpenStream() const;

  // Clips of more samples than this stream from their file (about 12 s of 44.1 kHz stereo).
  static constexpr std::int64_t kStreamSamples = std::int64_t{1} << 20;

 private:
  AudioClip(std::string name, int channels, int sample_rate, std::int64_t frames);

  std::string name_;
  int channels_;
  int sample_rate_;
  // What decoding settles: the file is emptied once its samples are here.
  mutable std::int64_t frames_;
  mutable std::vector<float> samples_;
  mutable std::filesystem::path file_;
  bool streamed_ = false;
};

}  // namespace Engine
