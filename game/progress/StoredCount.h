#pragma once
#include <string_view>

// A progress count in the prefs store. The file may have been edited or damaged, so a count is
// always read back within 0..max, and additions stop at the ends of that range instead of
// wrapping past the int limits.
class StoredCount {
 public:
  // Far beyond any real play, far below the int limit.
  static constexpr int kMaxKkal = 1'000'000'000;
  static constexpr int kMaxGames = 1'000'000'000;
  static constexpr int kMaxStars = 5;

  // The stored value (0 when absent) within 0..max.
  static int Read(std::string_view key, int max);
  // As Read, and an out-of-range stored value is logged with its key.
  static int Load(std::string_view key, int max);
  // total + amount within 0..max.
  static int Add(int total, int amount, int max);
};
