#pragma once
#include <cstdint>

#include "engine/format/EnumNames.h"

namespace TOLM::ADS::Core {

// Stored in settings and sent to providers: never renumber.
enum class AdType : std::int32_t {
  Small = 0,
  Interstitial = 1,
  Rewarded = 2,
  Native = 3,
  None = 255,
};

// Flag `1 << t` belongs to AdType t for t = 0..3; persisted as an int.
enum class AdTypeFlags : std::int32_t {
  None = 0,
  Small = 1,
  Interstitial = 2,
  Rewarded = 4,
  Native = 8,
  Everything = 15,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// The flag of a type; None for None.
constexpr AdTypeFlags FlagOf(AdType type) {
  const auto t = static_cast<std::int32_t>(type);
  return t >= 0 && t <= 3 ? static_cast<AdTypeFlags>(1 << t) : AdTypeFlags::None;
}

}  // namespace TOLM::ADS::Core

template <>
struct Engine::EnumTable<TOLM::ADS::Core::AdType> {
  using T = TOLM::ADS::Core::AdType;
  static constexpr EnumName<T> entries[] = {
      {T::Small, "Small"},       {T::Interstitial, "Interstitial"},
      {T::Rewarded, "Rewarded"}, {T::Native, "Native"},
      {T::None, "None"},
  };
};
