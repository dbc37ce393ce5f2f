/*
 * Schedules and cancels local notifications through static methods of a Java class. A Builder
 * collects the values and Build hands them over with CallNative. Plug-in calls pass Reachable
 * first; a missing class or an exception clears valid_class, which blocks further calls until
 * Reset sets it again.
 */
#include "services/NativeNotifications.h"

#include <cstdint>

#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "engine/runtime/RunState.h"
#include "foundation/LogException.h"

namespace TOLM {
namespace {

std::int8_t Byte(bool flag) {
  return flag ? std::int8_t{1} : std::int8_t{0};
}

}  // namespace

bool NativeNotifications::valid_class = true;
int NativeNotifications::scheduled_count_ = 0;
std::vector<NativeNotifications::Scheduled> NativeNotifications::scheduled_;

using Builder = NativeNotifications::Builder;

Builder& Builder::DelayMillis(std::int64_t delay) {
  // The time is fixed here, not in Build: after DelaySeconds(60), a Build ten seconds later leaves
  // 50 seconds to go. It shares targetTime with TargetTime, so the later call wins.
  targetTime = Engine::Clock::UtcNow().UnixMilliseconds() + delay;
  return *this;
}

Builder& Builder::TargetTime(Engine::DateTime time) {
  targetTime = time.UnixMilliseconds();
  return *this;
}

Builder& Builder::RepeatMillis(std::int64_t rate) {
  repeatRate = rate;
  return *this;
}

Builder& Builder::OpenIntent(std::string info) {
  intentInfo = std::move(info);
  return *this;
}

Builder& Builder::Sound(bool enabled) {
  sound = enabled;
  return *this;
}

Builder& Builder::VisibleIcon(bool isVisible) {
  visibleIcon = isVisible;
  return *this;
}

Builder& Builder::OpenUrl(std::string address) {
  url = std::move(address);
  return *this;
}

Builder& Builder::StyleType(int type) {
  style = type;
  return *this;
}

Builder& Builder::Background(std::string resName) {
  backgroundName = std::move(resName);
  return *this;
}

Builder& Builder::SetChannelName(std::string channel) {
  channelName = std::move(channel);
  return *this;
}

void Builder::Build() const {
  if (targetTime == 0) {
    Engine::Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return;
  }
  // CallNative checks this too, but off Android valid_class stays true, so without this return
  // Record would count notifications that were never handed over.
  if (!NativeNotifications::Reachable()) return;
  // If this call throws, valid_class is cleared, the next CallNative does nothing and the
  // notification is not recorded.
  if (!channelName.empty()) NativeNotifications::CallNative("setNotifyChannelName", channelName);
  // The arguments are positional and carry their C++ types into the bridge, so changing their
  // order or integer width changes the call.
  NativeNotifications::CallNative("initNotificationToTime", title, message, targetTime, repeatRate,
                                  intentInfo, Byte(sound), Byte(visibleIcon), url,
                                  std::int32_t{style}, backgroundName);
  // CallNative catches the exception itself, so this flag is the only sign that the call failed.
  if (!NativeNotifications::valid_class) return;
  NativeNotifications::Record(*this);
  if (Engine::Application::IsDebugBuild())
    Engine::Log::Info("Build NativeNotification: " + title + " | " + message + "\nTarget: " +
                      std::to_string(targetTime) + " Repeat: " + std::to_string(repeatRate) +
                      "\nStyle: " + std::to_string(style) + " bg: " + backgroundName +
                      "\nIcon: " + (visibleIcon ? "True" : "False") + " Target URL: " + url);
}

void NativeNotifications::CancelByMessage(const std::string& message) {
  CallNative("cancelNotification", message);
}

void NativeNotifications::CancelByTitle(const std::string& title) {
  CallNative("cancelNotificationByTitle", title);
}

void NativeNotifications::RestorePausedNotifications() {
  CallNative("restorePausedNotifications");
}

std::optional<std::string> NativeNotifications::GetLaunchIntent() {
  return CallNativeText("getLastIntentContent");
}

std::optional<std::string> NativeNotifications::CallNativeText(std::string_view nameMethod) {
  if (!Reachable()) return std::nullopt;
  try {
    return Engine::JavaBridge::Current().CallStatic<std::string>(kClassName, nameMethod);
  } catch (const std::exception& failure) {
    Fail(failure);
    return std::nullopt;
  }
}

void NativeNotifications::Reset() {
  valid_class = true;
  scheduled_count_ = 0;
  scheduled_.clear();
}

bool NativeNotifications::Reachable() {
  // Another platform is not a failure: it returns without a log entry and leaves valid_class as it
  // is.
  if (!valid_class || Engine::Application::Platform() != Engine::RuntimePlatform::Android)
    return false;
  try {
    if (Engine::JavaBridge::Current().ClassExists(kClassName)) return true;
    Engine::Log::Error(std::string(kFailurePrefix) + "The plug-in is not in this build.");
  } catch (const std::exception& failure) {
    LogException(failure, std::string(kFailurePrefix));
  }
  // Reached when the class is absent or the lookup throws. Clearing the flag means the problem is
  // logged once, not at every later call.
  valid_class = false;
  return false;
}

void NativeNotifications::Fail(const std::exception& failure) {
  LogException(failure, std::string(kFailurePrefix));
  valid_class = false;
}

void NativeNotifications::Record(const Builder& builder) {
  ++scheduled_count_;
  // Drops the oldest of the 16 entries before the seventeenth goes in; scheduled_count_ goes on
  // counting and can exceed the list's size.
  if (scheduled_.size() == kScheduledKept) scheduled_.erase(scheduled_.begin());
  scheduled_.push_back({builder.title, builder.targetTime, builder.repeatRate});
}

namespace {

const Engine::RunState::Registration kReset{Engine::RunLayer::Services, "NativeNotifications",
                                            &NativeNotifications::Reset};

}  // namespace

}  // namespace TOLM
