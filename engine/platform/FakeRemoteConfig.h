#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/platform/RemoteConfig.h"

namespace Engine {

// A remote config whose values tests set by hand; numbers convert between the numeric getters.
class FakeRemoteConfig final : public RemoteConfig {
 public:
  using Value = std::variant<bool, std::int64_t, double, std::string>;

  void Set(std::string key, Value value);
  // Announces the values set so far, as the service does after a fetch.
  void FireUpdated() { RaiseUpdated(); }

  bool HasKey(std::string_view key) const override;
  bool GetBool(std::string_view key, bool fallback) const override;
  int GetInt(std::string_view key, int fallback) const override;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  template <class N>
  N Number(std::string_view key, N fallback) const;

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Engine
