/*
 * Serves config values from a map of typed variants. Find is the shared lookup: it gives null when
 * the key is missing or holds another type, and the getters then return the fallback. The numeric
 * getters go through Number, which accepts either numeric type.
 */
#include "engine/platform/FakeRemoteConfig.h"

#include <utility>

namespace Engine {

template class Installable<RemoteConfig, FakeRemoteConfig>;

void FakeRemoteConfig::Set(std::string key, Value value) {
  values_.insert_or_assign(std::move(key), std::move(value));
}

bool FakeRemoteConfig::HasKey(std::string_view key) const {
  return values_.contains(key);
}

bool FakeRemoteConfig::GetBool(std::string_view key, bool fallback) const {
  // No conversion here: a stored integer 1 yields the fallback, not true.
  const bool* value = Find<bool>(key);
  return value ? *value : fallback;
}

int FakeRemoteConfig::GetInt(std::string_view key, int fallback) const {
  return Number(key, fallback);
}

std::int64_t FakeRemoteConfig::GetLong(std::string_view key, std::int64_t fallback) const {
  return Number(key, fallback);
}

float FakeRemoteConfig::GetFloat(std::string_view key, float fallback) const {
  return Number(key, fallback);
}

std::string FakeRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

template <class T>
const T* FakeRemoteConfig::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class N>
N FakeRemoteConfig::Number(std::string_view key, N fallback) const {
  if (const std::int64_t* whole = Find<std::int64_t>(key)) return static_cast<N>(*whole);
  // Converting to an integer drops the fraction, so 2.9 read by GetInt gives 2.
  if (const double* real = Find<double>(key)) return static_cast<N>(*real);
  return fallback;
}

}  // namespace Engine
