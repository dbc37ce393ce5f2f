#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Installable.h"

namespace Engine {

class FakeRemoteConfig;

// Values a remote-config service delivers, read by key; a missing key or a value of another
// kind gives the fallback. Listeners hear "updated" whenever new values have arrived.
class RemoteConfig : public Installable<RemoteConfig, FakeRemoteConfig> {
 public:
  using Listener = std::function<void()>;

  virtual ~RemoteConfig() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key, bool fallback) const = 0;
  virtual int GetInt(std::string_view key, int fallback) const = 0;
  virtual std::int64_t GetLong(std::string_view key, std::int64_t fallback) const = 0;
  virtual float GetFloat(std::string_view key, float fallback) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

  // Returns a key for RemoveUpdatedListener.
  int AddUpdatedListener(Listener listener);
  void RemoveUpdatedListener(int key);

 protected:
  // Listeners added or removed by a listener take effect from the next update.
  void RaiseUpdated();

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_key_ = 1;
};

extern template class Installable<RemoteConfig, FakeRemoteConfig>;

}  // namespace Engine
