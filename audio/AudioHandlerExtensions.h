/*
 * Declares static helpers that take the request as their first argument and name groups by
 * StreamGroup instead of a plain index. The setters hand back the same request by reference, so it
 * must outlive the chain.
 */
#pragma once
#include <vector>

#include "audio/AudioHandler.h"
#include "audio/AudioStreamContainer.h"
#include "audio/StreamGroup.h"

namespace TOLM::Audio {

// StreamGroup-typed forms of the request operations.
class AudioHandlerExtensions {
 public:
  static AudioStreamContainer& Container(StreamGroup type);
  static AudioHandler& Group(AudioHandler& handler, StreamGroup group);
  static AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group);
  static AudioHandler& SetVolume(AudioHandler& handler, float volume);
  static AudioHandler& SetLoop(AudioHandler& handler, bool loop);
  static AudioHandler& SetPitch(AudioHandler& handler, float pitch);
  static AudioHandler& SetIgnorePause(AudioHandler& handler, bool ignore);
  static AudioHandler& SetIntervals(AudioHandler& handler, std::vector<float> intervals);
  // The mixer group stays a plain int; it is separate from the StreamGroup that picks the
  // container.
  static AudioHandler& SetMixerGroup(AudioHandler& handler, int group);
};

}  // namespace TOLM::Audio
