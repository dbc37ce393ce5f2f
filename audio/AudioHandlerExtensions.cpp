/*
 * Forwards each call to the request or to the controller and keeps no state of its own. The
 * setters return the handler they were given, so calls can be nested or chained, and the handler's
 * own rules about changes after the start apply unchanged.
 */
#include "audio/AudioHandlerExtensions.h"

#include "audio/AudioControllerBase.h"

namespace TOLM::Audio {

// Uses the same enum-to-int conversion as Group, so a request put in a StreamGroup plays in the
// container returned here for that value.
AudioStreamContainer& AudioHandlerExtensions::Container(StreamGroup type) {
  return AudioControllerBase::GetGroup(static_cast<int>(type));
}

AudioHandler& AudioHandlerExtensions::Group(AudioHandler& handler, StreamGroup group) {
  return handler.Group(static_cast<int>(group));
}

AudioHandler& AudioHandlerExtensions::SetGroup(AudioHandler& handler, StreamGroup group) {
  return Group(handler, group);
}

AudioHandler& AudioHandlerExtensions::SetVolume(AudioHandler& handler, float volume) {
  return handler.Volume(volume);
}

AudioHandler& AudioHandlerExtensions::SetLoop(AudioHandler& handler, bool loop) {
  return handler.Loop(loop);
}

AudioHandler& AudioHandlerExtensions::SetPitch(AudioHandler& handler, float pitch) {
  return handler.Pitch(pitch);
}

AudioHandler& AudioHandlerExtensions::SetIgnorePause(AudioHandler& handler, bool ignore) {
  return handler.IgnorePause(ignore);
}

// The list is taken by value and moved on, so a caller that moves its vector in pays for no copy.
AudioHandler& AudioHandlerExtensions::SetIntervals(AudioHandler& handler,
                                                   std::vector<float> intervals) {
  return handler.Intervals(std::move(intervals));
}

AudioHandler& AudioHandlerExtensions::SetMixerGroup(AudioHandler& handler, int group) {
  return handler.MixerGroup(group);
}

}  // namespace TOLM::Audio
