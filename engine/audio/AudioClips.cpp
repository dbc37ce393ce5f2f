#include "engine/audio/AudioClips.h"

#include <map>
#include <string>

#include "engine/content/Resources.h"

namespace Engine {
namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
  return cache;
}

std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file) {
  auto& cache = Cache();
  const std::string key = file.string();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto clip = AudioClip::Load(file);
  if (clip) cache.emplace(key, clip);
  return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view path) {
  const auto file = Resources::FindFile(path, {".ogg", ".wav"});
  return file ? LoadFile(*file) : nullptr;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClips::LoadFolder(std::string_view folder) {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const ResourceFile& entry : Resources::ListFolder(folder, {".ogg", ".wav"}))
    if (auto clip = LoadFile(entry.file)) clips.push_back(std::move(clip));
  return clips;
}

void AudioClips::Clear() {
  Cache().clear();
}

}  // namespace Engine
