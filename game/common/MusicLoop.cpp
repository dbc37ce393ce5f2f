/*
 * Picks one of three music loops and starts it, or leaves a loop that is already playing alone.
 */
#include "game/common/MusicLoop.h"

#include <algorithm>
#include <array>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "engine/format/Random.h"

namespace {

constexpr std::array<const char*, 3> kLoops{"Loop 4 song", "Loop 6 song", "Loop 25 song"};

}  // namespace

// Each loop owns one unit of the range: 0.4 gives the first, 1.0 the second and 2.7 the third.
const char* MusicLoop::ForDraw(float draw) {
  if (draw < 1) return kLoops[0];
  if (draw < 2) return kLoops[1];
  if (draw < 3) return kLoops[2];
  return kLoops[0];
}

void MusicLoop::PlayRandom() {
  TOLM::Audio::AudioControllerBase::PlayMusic(ForDraw(Engine::Random::Range(0.0f, 3.0f)), 1.0f,
                                              true);
}

void MusicLoop::EnsurePlaying() {
  // A match on any of the three names counts, whichever loop was drawn.
  const bool playing = std::any_of(kLoops.begin(), kLoops.end(), [](const char* loop) {
    return TOLM::Audio::AudioController::IsSoundPlaying(loop, TOLM::Audio::StreamGroup::MUSIC);
  });
  if (!playing) PlayRandom();
}
