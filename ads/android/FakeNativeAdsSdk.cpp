/*
 * Plays the Java side of the native ads SDK on a fake Java bridge. Install registers the classes
 * and the bridge's methods, whose handlers work on one shared state. A successful Show keeps the
 * callback of the ad on screen; ClickShown, CloseShown and FailShown later fire that callback's
 * events, and ReportStatus does the same for the status listener. Install must come first, and
 * EndRun returns the state to its start.
 */
#include "ads/android/FakeNativeAdsSdk.h"

#include <mutex>

#include "ads/AdType.h"
#include "ads/android/AndroidClasses.h"
#include "engine/runtime/RunState.h"

namespace TOLM::ADS::Android {
namespace {

// Java may call in from its own threads.
struct State {
  // Not recursive, so a function that locks it must not be called while it is held.
  std::mutex mutex;
  Engine::FakeJavaBridge* java = nullptr;
  bool fill = false;
  // One bit per ad type: bit n is set while type n is enabled.
  std::int32_t enabled = 0;
  std::int32_t shown_type = -1;
  Engine::JavaObject shown_callback;
  Engine::JavaObject status_listener;
  int shows = 0;
};
State g;

const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "FakeNativeAdsSdk",
                                               &FakeNativeAdsSdk::EndRun};

std::int32_t IntArg(Engine::JavaArgs args, std::size_t i) {
  if (i < args.size())
    if (const auto* v = std::get_if<std::int32_t>(&args[i])) return *v;
  // A missing or differently typed argument gives -1, which matches no ad type.
  return -1;
}

Engine::JavaObject ObjectArg(Engine::JavaArgs args, std::size_t i) {
  if (i < args.size())
    if (const auto* v = std::get_if<Engine::JavaObject>(&args[i])) return *v;
  return {};
}

// The caller holds the mutex. The range test comes first because shifting by a negative count is
// undefined. With enabled at 5 (bits 0 and 2), type 2 is enabled and type 1 is not.
bool IsEnabled(std::int32_t type) {
  return type >= 0 && type <= 3 && (g.enabled & (1 << type)) != 0;
}

Engine::JavaValue Show(Engine::JavaArgs args) {
  const std::int32_t type = IntArg(args, 0);
  const Engine::JavaObject callback = ObjectArg(args, 1);
  Engine::FakeJavaBridge* java = nullptr;
  {
    std::lock_guard lock(g.mutex);
    // A show without a callback leaves the state untouched, so it is not counted and HasShown
    // stays as it was.
    if (!callback) return {};  // the banner needs no answer
    java = g.java;
    // Refused without fill, for a disabled or unknown type, or while another ad is still on
    // screen.
    if (!g.fill || !IsEnabled(type) || g.shown_callback) {
      java->FireProxy(callback, "onShowFailed", {std::string("No Fill")});
      return {};
    }
    g.shown_type = type;
    g.shown_callback = callback;
    ++g.shows;
  }
  // Fired once the lock is released, so the handler may call back into the SDK, for example to ask
  // isAdReady.
  java->FireProxy(callback, "onShown", {Engine::JavaObject{}});
  return {};
}

// Takes the shown ad off the screen and answers its callback.
void EndShown(const std::vector<std::pair<const char*, std::vector<Engine::JavaValue>>>& calls,
              bool completes) {
  Engine::JavaObject callback;
  Engine::FakeJavaBridge* java = nullptr;
  bool rewarded = false;
  {
    std::lock_guard lock(g.mutex);
    callback = g.shown_callback;
    java = g.java;
    // Read before shown_type is reset below.
    rewarded = g.shown_type == static_cast<std::int32_t>(Core::AdType::Rewarded);
    // Cleared before any event fires, so a handler can show the next ad at once; Show refuses
    // while a callback is stored.
    g.shown_callback = {};
    g.shown_type = -1;
  }
  // With nothing on screen this does nothing, so closing twice sends the events once.
  if (!callback || !java) return;
  // The reward is reported ahead of the closing event, and only for a rewarded ad that ran to its
  // end.
  if (completes && rewarded) java->FireProxy(callback, "onComplete");
  for (const auto& [method, args] : calls) java->FireProxy(callback, method, args);
}

}  // namespace

void FakeNativeAdsSdk::Install(Engine::FakeJavaBridge& java, bool fill) {
  {
    std::lock_guard lock(g.mutex);
    // Only the address is kept, so the bridge must live until EndRun.
    g.java = &java;
    g.fill = fill;
  }
  const Engine::JavaObject activity = java.AddObject("android.app.Activity");
  java.SetResult(AndroidClasses::kPlayer, AndroidClasses::kCurrentActivity, activity);
  java.AddClass(AndroidClasses::kSettings);
  java.AddClass(AndroidClasses::kStatusListener);
  java.AddClass(AndroidClasses::kAdCallback);
  const char* bridge = AndroidClasses::kBridge;
  java.AddClass(bridge);
  java.SetMember(bridge, "show", &Show);
  java.SetMember(bridge, "isAdReady", [](Engine::JavaArgs args) -> Engine::JavaValue {
    std::lock_guard lock(g.mutex);
    return g.fill && IsEnabled(IntArg(args, 0));
  });
  java.SetMember(bridge, "isEnabled", [](Engine::JavaArgs args) -> Engine::JavaValue {
    std::lock_guard lock(g.mutex);
    return IsEnabled(IntArg(args, 0));
  });
  java.SetMember(bridge, "enableAd", [](Engine::JavaArgs args) -> Engine::JavaValue {
    std::lock_guard lock(g.mutex);
    const std::int32_t type = IntArg(args, 0);
    // A missing or non-boolean second argument counts as off.
    const bool on = args.size() > 1 && std::get_if<bool>(&args[1]) && std::get<bool>(args[1]);
    // From 5, enabling type 1 gives 5 | 2 = 7, and disabling type 0 gives 5 & ~1 = 4. Other types
    // are ignored.
    if (type >= 0 && type <= 3) g.enabled = on ? g.enabled | (1 << type) : g.enabled & ~(1 << type);
    return {};
  });
  java.SetMember(bridge, "getEnabledAdTypes", [](Engine::JavaArgs) -> Engine::JavaValue {
    std::lock_guard lock(g.mutex);
    return g.enabled;
  });
  java.SetMember(bridge, "getLastActiveMediation", [](Engine::JavaArgs) -> Engine::JavaValue {
    return std::string(g.fill ? "FakeNetwork" : "");
  });
  java.SetMember(bridge, "getMediationStatus", [](Engine::JavaArgs args) -> Engine::JavaValue {
    std::lock_guard lock(g.mutex);
    const std::int32_t type = IntArg(args, 0);
    // With fill and type 2 enabled the single record has type 2, state 0 and ready 1; without fill
    // it has state 4 and ready 0. This is the shape AdStatusHandler::ParseArray reads.
    return R"({"infos":[{"type":)" + std::to_string(type) + R"(,"name":"FakeNetwork","state":)" +
           (g.fill ? "0" : "4") + R"(,"ready":)" + (g.fill && IsEnabled(type) ? "1" : "0") + "}]}";
  });
  java.SetMember(bridge, "getMediationOrder", [](Engine::JavaArgs) -> Engine::JavaValue {
    return std::string(R"({"infos":[{"name":"FakeNetwork"}]})");
  });
  java.SetMember(bridge, "addStatusChangedListener",
                 [](Engine::JavaArgs args) -> Engine::JavaValue {
                   std::lock_guard lock(g.mutex);
                   // There is room for one listener; adding another replaces it.
                   g.status_listener = ObjectArg(args, 0);
                   return {};
                 });
  java.SetMember(bridge, "removeStatusChangedListener", [](Engine::JavaArgs) -> Engine::JavaValue {
    std::lock_guard lock(g.mutex);
    g.status_listener = {};
    return {};
  });
}

bool FakeNativeAdsSdk::HasShown() {
  std::lock_guard lock(g.mutex);
  return static_cast<bool>(g.shown_callback);
}

// The ad stays on screen after a click, so it can be clicked again and still has to be closed.
void FakeNativeAdsSdk::ClickShown() {
  Engine::JavaObject callback;
  Engine::FakeJavaBridge* java = nullptr;
  {
    std::lock_guard lock(g.mutex);
    callback = g.shown_callback;
    java = g.java;
  }
  if (callback && java) java->FireProxy(callback, "onClicked");
}

void FakeNativeAdsSdk::CloseShown() {
  EndShown({{"onClosed", {}}}, true);
}

void FakeNativeAdsSdk::FailShown(const std::string& message) {
  // Passes false, so even a rewarded ad gives no onComplete when it fails.
  EndShown({{"onShowFailed", {message}}}, false);
}

void FakeNativeAdsSdk::ReportStatus(const std::string& json) {
  Engine::JavaObject listener;
  Engine::FakeJavaBridge* java = nullptr;
  {
    std::lock_guard lock(g.mutex);
    listener = g.status_listener;
    java = g.java;
  }
  if (listener && java) java->FireProxy(listener, "onAdStatusChanged", {json});
}

int FakeNativeAdsSdk::ShowCount() {
  std::lock_guard lock(g.mutex);
  return g.shows;
}

void FakeNativeAdsSdk::EndRun() {
  std::lock_guard lock(g.mutex);
  // While this is null, clicks, closes, failures and status reports do nothing.
  g.java = nullptr;
  g.fill = false;
  g.enabled = 0;
  g.shown_type = -1;
  g.shown_callback = {};
  g.status_listener = {};
  g.shows = 0;
}

}  // namespace TOLM::ADS::Android
