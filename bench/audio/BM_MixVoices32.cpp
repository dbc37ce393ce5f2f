#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

constexpr int kRate = 48000;
constexpr int kFrame = kRate / 60;
constexpr int kVoices = 32;

std::shared_ptr<const Engine::AudioClip> Noise(int channels) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> sample(-0.5f, 0.5f);
  std::vector<float> samples(static_cast<std::size_t>(kRate * channels));
  for (float& s : samples) s = sample(random);
  return Engine::AudioClip::FromSamples("noise", channels, kRate, std::move(samples));
}

// One game frame of 32 looping voices, mono and stereo, half of them resampled; the device side
// is drained each frame as a running backend would.
void BM_MixVoices32(benchmark::State& state) {
  Engine::Mixer mixer;
  const auto clips = {Noise(1), Noise(2)};
  for (int i = 0; i < kVoices; ++i) {
    Engine::Voice* voice = mixer.Acquire();
    voice->SetClip(clips.begin()[i % 2]);
    voice->SetLoop(true);
    voice->SetPitch(i < kVoices / 2 ? 1.0f : 0.75f + 0.05f * static_cast<float>(i % 8));
    voice->SetVolume(0.5f);
    voice->Play();
  }
  std::vector<float> device(2 * kFrame);
  for (auto _ : state) {
    mixer.Mix(kFrame);
    mixer.Read(device.data(), kFrame);
    benchmark::DoNotOptimize(device.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kVoices * kFrame);
}
BENCHMARK(BM_MixVoices32);

}  // namespace
