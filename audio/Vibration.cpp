/*
 * Keeps one switch state for the whole process and lets a plug-in call through only while that
 * state is on. RestoreSetting loads it from the preferences, SetEnabled changes it and tells the
 * listeners, and CallNative turns it to unavailable when the plug-in's class is missing or a call
 * throws. EndRun, registered with the run state, drops the listeners and puts the defaults back.
 */
#include "audio/Vibration.h"

#include <array>

#include "engine/content/PrefsStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/runtime/RunState.h"
#include "foundation/LogException.h"
#include "foundation/NextFrameCall.h"

namespace TOLM::Audio {

const Engine::RunState::Registration kRunState{Engine::RunLayer::Audio, "Vibration",
                                               &Vibration::EndRun};
void Vibration::SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    Engine::PrefsStore::SetInt(kPrefsKey, enabled ? kOn : kOff);
    NextFrameCall::SavePrefs();
  }
  // Unavailable sticks until RestoreSetting or EndRun, so switching on cannot revive a plug-in
  // that failed; the choice is still stored on request and the listeners still hear it.
  if (valid_state_ != kUnavailable) valid_state_ = enabled ? kOn : kOff;
  try {
    vibro_enabled_.Invoke(enabled);
  } catch (...) {
    LogException(std::current_exception(), "Vibration");
  }
}

void Vibration::Vibrate(std::int64_t milliseconds) {
  const std::array<Engine::JavaValue, 1> args{milliseconds};
  CallNative("Vibrate", args);
}

bool Vibration::IsAllowPlatform(Engine::RuntimePlatform platform) {
  return platform == Engine::RuntimePlatform::Android;
}

void Vibration::CallNative(std::string_view nameMethod, Engine::JavaArgs args) {
  if (valid_state_ != kOn || !IsAllowPlatform(Engine::Application::Platform())) return;
  try {
    Engine::JavaBridge& bridge = Engine::JavaBridge::Current();
    // An empty optional means not looked up yet; the answer is kept, so later calls skip the
    // lookup.
    if (!native_class_) native_class_ = bridge.ClassExists(kNativeClass);
    if (!*native_class_) {
      Disable();
      return;
    }
    bridge.InvokeStatic(kNativeClass, nameMethod, args);
  } catch (...) {
    LogException(std::current_exception(),
                 std::string("Vibration: ") + kNativeClass + " class not found!\n");
    Disable();
  }
}

void Vibration::OnVibroEnabled(Engine::Delegate<void(bool)> handler, bool subscribe) {
  if (!subscribe) {
    vibro_enabled_.Remove(handler);
    return;
  }
  vibro_enabled_.Add(std::move(handler));
}

void Vibration::RestoreSetting() {
  // A stored number other than 1 counts as off.
  valid_state_ = Engine::PrefsStore::GetInt(kPrefsKey, kOn) == kOn ? kOn : kOff;
  native_class_.reset();
}

void Vibration::EndRun() {
  vibro_enabled_.Clear();
  valid_state_ = kOn;
  native_class_.reset();
}

}  // namespace TOLM::Audio
