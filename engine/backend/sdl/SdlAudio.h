#pragma once
#include <string>

#include <SDL.h>

#include "engine/audio/Mixer.h"

namespace Engine {

// The sound device, 48 kHz float stereo, fed by the mixer from SDL's audio thread. Without a
// device (or with the dummy driver) the game runs on silent after one warning.
class SdlAudio {
 public:
  // `driver` is SDL's audio driver, over SDL_AUDIODRIVER; empty lets SDL choose.
  SdlAudio(Mixer& mixer, const std::string& driver);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Playing() const { return device_ != 0; }

 private:
  static void Fill(void* mixer, Uint8* stream, int bytes);
  bool Open();

  Mixer& mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
};

}  // namespace Engine
