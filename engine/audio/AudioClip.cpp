#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

std::string Problem(int channels, int sample_rate, std::size_t sample_count) {
  if (channels != 1 && channels != 2)
    return std::to_string(channels) + " channels (only mono and stereo are supported)";
  if (sample_rate <= 0) return "invalid sample rate " + std::to_string(sample_rate);
  if (sample_count == 0 || sample_count % static_cast<std::size_t>(channels) != 0)
    return "no whole frames of audio";
  return {};
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic) {
  return bytes.size() >= magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin(),
                    [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

DecodedAudio DecodeAny(std::span<const std::uint8_t> bytes) {
  if (StartsWith(bytes, "OggS")) return DecodeVorbis(bytes);
  if (StartsWith(bytes, "RIFF")) return DecodeWav(bytes);
  return DecodedAudio::Failure("neither Ogg Vorbis nor WAV");
}

std::shared_ptr<const AudioClip> Fail(const std::string& name, const std::string& reason) {
  Log::Error("AudioClip: cannot load '" + name + "': " + reason);
  return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sample_rate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      sample_rate_(sample_rate),
      frames_(static_cast<std::int64_t>(samples.size()) / channels),
      samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int channels,
                                                        int sample_rate,
                                                        std::vector<float> samples) {
  if (std::string problem = Problem(channels, sample_rate, samples.size()); !problem.empty())
    throw std::invalid_argument("AudioClip '" + name + "': " + problem);
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), channels, sample_rate, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string name,
                                                   std::span<const std::uint8_t> bytes) {
  DecodedAudio audio = DecodeAny(bytes);
  if (!audio.Ok()) return Fail(name, audio.error);
  if (std::string problem = Problem(audio.channels, audio.sample_rate, audio.samples.size());
      !problem.empty())
    return Fail(name, problem);
  return FromSamples(std::move(name), audio.channels, audio.sample_rate, std::move(audio.samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Fail(path.string(), "cannot open the file");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  return Decode(path.stem().string(), bytes);
}

}  // namespace Engine
