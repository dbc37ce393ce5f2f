/*
 * Keeps logged events and screen changes in memory for reading back. They go into two separate
 * lists, so the order between an event and a screen change is not kept.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/AnalyticsService.h"

namespace Engine {

// Records events and screen changes, in order.
class FakeAnalyticsService final : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    friend bool operator==(const Event&, const Event&) = default;
  };
  struct Screen {
    std::string name;
    std::string screen_class;
    friend bool operator==(const Screen&, const Screen&) = default;
  };

  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
    // Copies the name and the span's elements, since both arguments are views that may not outlive
    // the call.
    events_.push_back(Event{std::string(name), {parameters.begin(), parameters.end()}});
  }
  void SetCurrentScreen(std::string_view screen_name, std::string_view screen_class) override {
    screens_.push_back(Screen{std::string(screen_name), std::string(screen_class)});
  }

  // Refers to the live list, so later events appear in it.
  const std::vector<Event>& Events() const { return events_; }
  const std::vector<Screen>& Screens() const { return screens_; }

 private:
  std::vector<Event> events_;
  std::vector<Screen> screens_;
};

}  // namespace Engine
