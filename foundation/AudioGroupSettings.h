#pragma once
#include <string>
#include <tuple>

#include "engine/format/Json.h"

namespace TOLM {

// Behaviour of one audio group, indexed by its group number.
struct AudioGroupSettings {
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1.0f;

  // The name a group goes by in prefs keys and log lines: "FX", "VOICE", "MUSIC", else
  // "Id <index>".
  static std::string GetDefaultNameGroup(int index) {
    switch (index) {
      case FX:
        return "FX";
      case VOICE:
        return "VOICE";
      case MUSIC:
        return "MUSIC";
      default:
        return "Id " + std::to_string(index);
    }
  }

  friend bool operator==(const AudioGroupSettings&, const AudioGroupSettings&) = default;
};

}  // namespace TOLM

template <>
struct Engine::JsonFields<TOLM::AudioGroupSettings> {
  using S = TOLM::AudioGroupSettings;
  static constexpr std::tuple fields{JsonField{"isMusicLike", &S::isMusicLike},
                                     JsonField{"isSoloGroup", &S::isSoloGroup},
                                     JsonField{"volume_multiplier", &S::volume_multiplier}};
};
