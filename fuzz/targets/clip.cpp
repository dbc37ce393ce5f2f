// Sound files, Ogg Vorbis or WAV, opened and decoded as the game does on first play.
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::MuteLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto clip = Engine::AudioClip::Open(Fuzz::WriteAsset("clip", Fuzz::Text(data, size)));
  if (!clip) return 0;
  // What reaches the mixer is whole frames of finite samples.
  const auto samples = clip->Samples();
  if (samples.size() % static_cast<std::size_t>(clip->Channels()) != 0) __builtin_trap();
  for (const float sample : samples)
    if (!std::isfinite(sample)) __builtin_trap();
  return 0;
}
