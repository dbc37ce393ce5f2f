#pragma once
#include <cstdint>
#include <string>

namespace TOLM::ADS::Core {

// A banner size in density-independent units; (0, 0) means no size was given.
struct AdSize {
  std::int32_t w = 0;
  std::int32_t h = 0;

  static constexpr AdSize Smart_banner() { return {1, 1}; }
  static constexpr AdSize Standard_banner_320x50() { return {320, 50}; }
  static constexpr AdSize Adaptive_banner() { return {-1, -1}; }
  bool operator==(const AdSize&) const = default;

  std::string ToString() const {
    if (*this == Smart_banner()) return "(Smart size)";
    if (*this == Adaptive_banner()) return "(Adaptive size)";
    return "(" + std::to_string(w) + " : " + std::to_string(h) + ")";
  }
};

}  // namespace TOLM::ADS::Core
