#pragma once
#include <tuple>

#include "engine/format/Json.h"

namespace TOLM {

// Behaviour of one audio group, indexed by its group number (FX 0, VOICE 1, MUSIC 2).
struct AudioGroupSettings {
  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1.0f;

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
