/*
 * Locks the channel anew at each poll and holds it only for that poll, so the wait does not keep a
 * channel alive; one that is gone ends it.
 */
#include "audio/WaitForEndAudio.h"

#include "audio/AudioStream.h"

namespace TOLM::Audio {

bool WaitForEndAudio::KeepWaiting() {
  try {
    const std::shared_ptr<AudioStream> stream = stream_.lock();
    Engine::AudioSource* src = stream ? stream->Source() : nullptr;
    if (!src) return false;
    if (stream->FollowsTimeScale()) stream->ApplyPitch();
    return src->IsPlaying() || src->TimeSamples() != 0;
  } catch (...) {
    return false;
  }
}

}  // namespace TOLM::Audio
