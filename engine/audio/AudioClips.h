#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Clips from the built-in resources, decoded once and kept for the run.
class AudioClips {
 public:
  // "Sounds/NonLanguage/VISTOK" finds the .ogg or .wav file; nullptr when there is none.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);
  // Every clip of a folder, sorted by name.
  static std::vector<std::shared_ptr<const AudioClip>> LoadFolder(std::string_view folder);
  static void Clear();
};

}  // namespace Engine
