#pragma once
#include <string_view>

#include "audio/AudioTypes.h"

namespace TOLM::Audio {

class LanguageAudio {
 public:
  // The current language's clip, else the language-independent one; `multilanguage` is kept for
  // callers that pass it and changes nothing.
  static Clip GetSoundByName(std::string_view name, bool multilanguage = true);
};

}  // namespace TOLM::Audio
