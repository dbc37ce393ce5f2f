#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/platform/JavaValue.h"
#include "engine/platform/RuntimePlatform.h"

namespace TOLM::Audio {

// The player's vibration switch ("vibroEnabled") and the maker's Android vibration plug-in.
// A device without the plug-in switches vibration off for the rest of the run.
class Vibration {
 public:
  static constexpr const char* kNativeClass = "com.rirozuvedev.nativevibration.Vibration";
  static constexpr const char* kPrefsKey = "vibroEnabled";
  static constexpr int kOn = 1;
  static constexpr int kOff = 0;
  static constexpr int kUnavailable = -5;

  static void SetEnabled(bool enabled, bool save_settings = false);
  static bool IsEnabled() { return valid_state_ == kOn; }
  static void Vibrate(std::int64_t milliseconds);
  static bool IsAllowPlatform(Engine::RuntimePlatform platform);
  // A static method of the plug-in; nothing unless vibration is on and the platform is Android.
  static void CallNative(std::string_view nameMethod, Engine::JavaArgs args);
  static void OnVibroEnabled(Engine::Delegate<void(bool)> handler, bool subscribe = true);

  // Start of a run: the stored choice (on by default), and the plug-in not looked up yet.
  static void RestoreSetting();
  // End of a run: its listeners go.
  static void EndRun();
  static int State() { return valid_state_; }

 private:
  static void Disable() { valid_state_ = kUnavailable; }

  static inline int valid_state_ = kOn;
  // Whether the plug-in's class exists, once looked up.
  static inline std::optional<bool> native_class_;
  static inline Engine::Event<bool> vibro_enabled_;
};

}  // namespace TOLM::Audio
