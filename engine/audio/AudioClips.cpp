/*
 * Opens clips through a cache shared by the whole process and keyed by file path, so a second
 * request for a file returns the same clip object without opening it again. LoadFolder lists the
 * folder, passes each entry through OpenFile and keeps the ones that opened. Clear empties the
 * cache, after which files are opened afresh.
 */
#include "engine/audio/AudioClips.h"

#include <map>
#include <string>

#include "engine/content/Resources.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// Files that could not be used are kept as none, so each is reported once a run.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
  return cache;
}

std::shared_ptr<const AudioClip> OpenFile(const std::filesystem::path& file) {
  auto& cache = Cache();
  const std::string key = file.string();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  return cache.emplace(key, AudioClip::Open(file)).first->second;
}

}  // namespace

std::vector<std::shared_ptr<const AudioClip>> AudioClips::LoadFolder(std::string_view folder) {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  if (!Resources::HasFolder(folder)) {
    Log::Warning("AudioClips: no sound folder '" + std::string(folder) + "' in " +
                 Resources::Root().string());
    return clips;
  }
  for (const ResourceFile& entry : Resources::ListFolder(folder, {".ogg", ".wav"}))
    if (auto clip = OpenFile(entry.file)) clips.push_back(std::move(clip));
  return clips;
}

void AudioClips::Clear() {
  // Clips still held by callers live on through their shared pointers; only the cache's own
  // references go.
  Cache().clear();
}

}  // namespace Engine
