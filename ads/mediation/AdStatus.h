/*
 * Numbers the states that ad slots and network wrappers share, and pairs each with a printable
 * name. The managers decide from them whether to request, wait, skip or show.
 */
#pragma once
#include <cstdint>

#include "engine/format/EnumNames.h"

namespace TOLM::ADS::Mediation {

// The state of one ad slot; shown by the hidden window, so never renumber.
enum class AdStatus : std::uint8_t {
  Idle = 0,
  Loading = 1,
  Timeout = 2,
  Error = 3,
  Pending = 4,
  InitFailed = 5,
  NotSupportedType = 6,
  Ignored = 7,
  Skiped = 8,
  FirstStart = 9,
  Cached = 10,
};

}  // namespace TOLM::ADS::Mediation

template <>
struct Engine::EnumTable<TOLM::ADS::Mediation::AdStatus> {
  using T = TOLM::ADS::Mediation::AdStatus;
  // Each enumerator has its row here; a new one needs a row too if it is to have a name.
  static constexpr EnumName<T> entries[] = {
      {T::Idle, "Idle"},
      {T::Loading, "Loading"},
      {T::Timeout, "Timeout"},
      {T::Error, "Error"},
      {T::Pending, "Pending"},
      {T::InitFailed, "InitFailed"},
      {T::NotSupportedType, "NotSupportedType"},
      {T::Ignored, "Ignored"},
      {T::Skiped, "Skiped"},
      {T::FirstStart, "FirstStart"},
      {T::Cached, "Cached"},
  };
};
