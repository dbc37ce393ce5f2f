#pragma once
#include "audio/StreamGroup.h"

namespace TOLM::Audio {

// Small questions about a group.
class Common {
 public:
  static bool IsMusicLikeGroup(StreamGroup group);
  static bool IsSoloGroup(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  // The player's switch that governs the group: the music one for music, the effects one for
  // every other group.
  static bool IsGroupSettingsMuted(StreamGroup group);
};

}  // namespace TOLM::Audio
