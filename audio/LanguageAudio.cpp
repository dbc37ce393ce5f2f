/*
 * Passes the name on to SoundLookup; a missing clip comes back null.
 */
#include "audio/LanguageAudio.h"

#include "audio/SoundLookup.h"

namespace TOLM::Audio {

Clip LanguageAudio::GetSoundByName(std::string_view name, bool /*multilanguage*/) {
  return SoundLookup::GetSound(name);
}

}  // namespace TOLM::Audio
