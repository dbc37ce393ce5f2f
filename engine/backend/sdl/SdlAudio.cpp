#include "engine/backend/sdl/SdlAudio.h"

#include <dlfcn.h>

#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace Engine {
namespace {

constexpr int kChannels = 2;

void WarnSilent(std::string_view why) {
  Log::Warning("No sound device (" + std::string(why) + "): the game runs silent");
}

[[maybe_unused]] void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card the ALSA library prints its failed configuration lookups to the
// terminal, line by line; the one warning above says all of it. SDL loads the library at run
// time, so it is loaded here first (if present) to turn the printing off.
void QuietAlsa() {
#ifndef __EMSCRIPTEN__  // a browser has no ALSA, nor a way to load a library
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&IgnoreAlsaMessage);
    // Left open: the handler must stay in place while SDL uses the library.
#endif
}

}  // namespace

SdlAudio::SdlAudio(Mixer& mixer, const std::string& driver) : mixer_(mixer) {
  QuietAlsa();
  if (!driver.empty())
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    WarnSilent(SDL_GetError());
    return;
  }
  subsystem_ = true;
  if (!Open()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::string_view(driver) == "dummy") {
    WarnSilent("the dummy audio driver");
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = mixer_.SampleRate();
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = 1024;
  wanted.callback = &SdlAudio::Fill;
  wanted.userdata = &mixer_;
  // No changes allowed: SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    WarnSilent(SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::Fill(void* mixer, Uint8* stream, int bytes) {
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
  static_cast<Mixer*>(mixer)->Read(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Engine
