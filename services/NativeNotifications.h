#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/JavaBridge.h"

namespace TOLM {

// Local notifications through the maker's Android plug-in. On other platforms every call does
// nothing. After the first failing plug-in call notifications are off until the next start.
class NativeNotifications {
 public:
  static constexpr std::string_view kClassName = "com.rirozuvedev.notification.Notification";
  static constexpr std::string_view kFailurePrefix =
      "NativeNotifications: com.rirozuvedev.notification.Notification class not found!\n";

  static bool valid_class;

  // One notification; the setters chain and Build schedules it.
  class Builder {
   public:
    Builder() = default;
    Builder(std::string the_title, std::string the_message)
        : title(std::move(the_title)), message(std::move(the_message)) {}

    Builder& DelayMillis(std::int64_t delay);
    Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * 1000); }
    Builder& TargetTime(Engine::DateTime time);
    Builder& RepeatMillis(std::int64_t rate);
    Builder& RepeatSeconds(std::int64_t rate) { return RepeatMillis(rate * 1000); }
    Builder& OpenIntent(std::string info);
    Builder& Sound(bool enabled);
    Builder& VisibleIcon(bool isVisible);
    Builder& OpenUrl(std::string address);
    Builder& StyleType(int type);
    Builder& Background(std::string resName);
    Builder& SetChannelName(std::string channel);
    // Refuses (logged) a notification without a target time.
    void Build() const;

    std::string title;
    std::string message;
    // Milliseconds since 1970 UTC; 0 is not set.
    std::int64_t targetTime = 0;
    std::int64_t repeatRate = 0;
    std::string intentInfo;
    bool sound = true;
    bool visibleIcon = true;
    std::string url;
    int style = 0;
    std::string backgroundName;
    std::string channelName;
  };

  // What this run handed to the plug-in to schedule, for the run report.
  struct Scheduled {
    std::string title;
    std::int64_t targetTime;
    std::int64_t repeatRate;
  };
  static constexpr std::size_t kScheduledKept = 16;

  static void CancelByMessage(const std::string& message);
  static void CancelByTitle(const std::string& title);
  static void RestorePausedNotifications();
  // None when the plug-in is unavailable.
  static std::optional<std::string> GetLaunchIntent();
  static std::optional<std::string> CallNativeText(std::string_view nameMethod);

  // The one way to the plug-in: a static method of its class, on Android only.
  template <class... A>
  static void CallNative(std::string_view nameMethod, const A&... args) {
    if (!Reachable()) return;
    try {
      Engine::JavaBridge::Current().CallStatic<void>(kClassName, nameMethod, args...);
    } catch (const std::exception& failure) {
      Fail(failure);
    }
  }

  static int ScheduledCount() { return scheduled_count_; }
  // The latest ones, oldest first.
  static const std::vector<Scheduled>& ScheduledThisRun() { return scheduled_; }

  static void Reset();

 private:
  friend class Builder;
  // False on other platforms and once the plug-in failed; checks that the class exists.
  static bool Reachable();
  static void Fail(const std::exception& failure);
  static void Record(const Builder& builder);

  static int scheduled_count_;
  static std::vector<Scheduled> scheduled_;
};

}  // namespace TOLM
