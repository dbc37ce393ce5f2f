/*
 * Appends each custom event to a list and keeps just the latest value of the two switches, for
 * reading back later.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/EngineAnalytics.h"

namespace Engine {

// Records what would have been sent, in order.
class FakeEngineAnalytics final : public EngineAnalytics {
 public:
  struct Event {
    std::string name;
    AnalyticsFields fields;
    // Field values compare by type as well as value, so an integer 1 and a float 1.0 are unequal.
    friend bool operator==(const Event&, const Event&) = default;
  };

  void CustomEvent(std::string_view name, const AnalyticsFields& fields) override {
    events_.push_back(Event{std::string(name), fields});
  }
  void SetLimitUserTracking(bool limit) override { limit_user_tracking_ = limit; }
  void SetDeviceStatsEnabled(bool enabled) override { device_stats_enabled_ = enabled; }

  const std::vector<Event>& Events() const { return events_; }
  bool LimitUserTracking() const { return limit_user_tracking_; }
  bool DeviceStatsEnabled() const { return device_stats_enabled_; }

 private:
  std::vector<Event> events_;
  bool limit_user_tracking_ = false;
  // Starts on, so false here means that SetDeviceStatsEnabled was called.
  bool device_stats_enabled_ = true;
};

}  // namespace Engine
