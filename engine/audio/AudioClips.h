#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Clips from the built-in resources, opened once and kept for the run. Opening reads only each
// file's header; a clip decodes on first use.
class AudioClips {
 public:
  // Every usable clip of a folder, sorted by name. A missing folder gives none and one warning
  // naming it; a file that cannot be used is left out with one error naming it.
  static std::vector<std::shared_ptr<const AudioClip>> LoadFolder(std::string_view folder);
  static void Clear();
};

}  // namespace Engine
