/*
 * Answers questions about a group by fetching its container from AudioController on each call, so
 * nothing is cached here.
 */
#include "audio/Common.h"

#include "audio/AudioController.h"

namespace TOLM::Audio {

bool Common::IsMusicLikeGroup(StreamGroup group) {
  return AudioController::GetGroup(group).IsMusicLike();
}

bool Common::IsSoloGroup(StreamGroup group) {
  return AudioController::GetGroup(group).Solo();
}

float Common::GetGroupVolume(StreamGroup group) {
  return AudioController::GetGroup(group).Volume();
}

bool Common::IsGroupSettingsMuted(StreamGroup group) {
  // A music-like group other than MUSIC still follows MUSIC's mute, not its own.
  const StreamGroup governing = IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX;
  return AudioController::GetGroup(governing).IsMuted();
}

}  // namespace TOLM::Audio
