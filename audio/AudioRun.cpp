/*
 * Ends the run for the audio layer by resetting its static parts in turn, the controller first.
 */
#include "audio/AudioRun.h"

#include "audio/AdSoundsMute.h"
#include "audio/AudioControllerBase.h"
#include "audio/SoundLookup.h"
#include "audio/Vibration.h"

namespace TOLM::Audio {

void AudioRun::OnAgentDestroy() {
  AudioControllerBase::EndRun();
  SoundLookup::Reset();
  Vibration::EndRun();
  AdSoundsMute::EndRun();
}

}  // namespace TOLM::Audio
