#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// What a decoder hands back: interleaved float PCM, or the reason it could not decode.
struct DecodedAudio {
  int channels = 0;
  int sample_rate = 0;
  std::vector<float> samples;
  std::string error;

  bool Ok() const { return error.empty(); }
  static DecodedAudio Failure(std::string reason) { return {0, 0, {}, std::move(reason)}; }
};

}  // namespace Engine
