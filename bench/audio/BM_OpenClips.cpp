#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/content/Resources.h"

namespace {

namespace fs = std::filesystem;

// A folder of copies of one real voice line, kept for the whole run.
class VoiceFolder {
 public:
  explicit VoiceFolder(int clips) {
    std::string pattern = (fs::temp_directory_path() / "flumo-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "Voices");
    for (int i = 0; i < clips; ++i)
      fs::copy_file(VOICE_LINE, root_ / "Voices" / ("line-" + std::to_string(i) + ".ogg"));
    Engine::Resources::SetRoot(root_);
  }
  ~VoiceFolder() {
    Engine::AudioClips::Clear();
    Engine::Resources::Reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

 private:
  fs::path root_;
};

// What start-up pays for a folder of clips: the headers only. A language has about 40 lines.
void BM_OpenVoiceFolder(benchmark::State& state) {
  const VoiceFolder folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Engine::AudioClips::Clear();
    benchmark::DoNotOptimize(Engine::AudioClips::LoadFolder("Voices"));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenVoiceFolder)->Arg(40)->Arg(1200)->Unit(benchmark::kMillisecond);

// What decoding every clip up front would cost, for comparison.
void BM_DecodeVoiceFolder(benchmark::State& state) {
  const VoiceFolder folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Engine::AudioClips::Clear();
    for (const auto& clip : Engine::AudioClips::LoadFolder("Voices"))
      benchmark::DoNotOptimize(clip->Samples().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeVoiceFolder)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
