/*
 * Reads, checks and adds counts so that each result lies within 0..max; only Load reports a stored
 * value it had to change, and none of the three writes to the store.
 */
#include "game/progress/StoredCount.h"

#include <algorithm>
#include <string>

#include "engine/content/PrefsStore.h"
#include "engine/log/Log.h"

int StoredCount::Read(std::string_view key, int max) {
  return std::clamp(Engine::PrefsStore::GetInt(key, 0), 0, max);
}

int StoredCount::Load(std::string_view key, int max) {
  const int stored = Engine::PrefsStore::GetInt(key, 0);
  const int used = std::clamp(stored, 0, max);
  if (used != stored)
    Engine::Log::Warning("AppData: the stored '" + std::string(key) + "' " +
                         std::to_string(stored) + " is outside 0.." + std::to_string(max) + "; " +
                         std::to_string(used) + " is used");
  return used;
}

int StoredCount::Add(int total, int amount, int max) {
  // Widened before adding, since int overflow is undefined. With a max of 1000, 950 + 100 gives
  // 1000, and 20 - 50 gives 0.
  const long long sum = static_cast<long long>(total) + amount;
  return static_cast<int>(std::clamp<long long>(sum, 0, max));
}
