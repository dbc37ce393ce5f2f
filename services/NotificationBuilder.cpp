#include "services/NotificationBuilder.h"

#include <chrono>

#include "engine/content/PrefsStore.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/NextFrameCall.h"

namespace TOLM {

void NotificationBuilder::Awake() {
  if (!data_.awakeBuild || Engine::Application::Platform() != Engine::RuntimePlatform::Android)
    return;
  // The call outlives scene changes; the component may not, so it is held weakly.
  DelayedCallHandler::Invoke(
      this,
      [self = Engine::Ref<NotificationBuilder>(this)] {
        if (self)
          self->Build();
        else
          Engine::Log::Info("NotificationBuilder: the scene closed before the reminder was set.");
      },
      kBuildDelay, false, true);
}

void NotificationBuilder::Build() {
  NativeNotifications::Builder info = data_.info;
  if (info.repeatRate != 0 && !data_.prefsIndicatorName.empty()) {
    if (Engine::PrefsStore::HasKey(data_.prefsIndicatorName)) return;
    Engine::PrefsStore::SetString(data_.prefsIndicatorName, "1");
    NextFrameCall::SavePrefs();
  }
  const LocalizedNotify* text = SelectText(DeviceLanguage());
  if (!text) {
    Engine::Log::Error("NotificationBuilder: localized text for not found.");
    return;
  }
  info.TargetTime(TomorrowAt(Engine::Clock::LocalNow(), data_.info.targetTime));
  info.title = text->title;
  info.message = text->message;
  info.Build();
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(
    Localization::Language language) const {
  const LocalizedNotify* english = nullptr;
  for (const LocalizedNotify& entry : data_.localizedText) {
    if (entry.lang == language) return &entry;
    if (!english && entry.lang == Localization::Language::English) english = &entry;
  }
  if (english) return english;
  return data_.localizedText.empty() ? nullptr : &data_.localizedText.front();
}

Engine::DateTime NotificationBuilder::TomorrowAt(Engine::DateTime local_now, std::int64_t minutes) {
  // A day's end is a calendar step, not 24 hours of the instant's offset.
  const Engine::DateTime tomorrow = (local_now.Date() + std::chrono::hours(36)).Date();
  return tomorrow + std::chrono::minutes(minutes);
}

Localization::Language NotificationBuilder::DeviceLanguage() {
  return Engine::EnumNames<Localization::Language>::Parse(Engine::SystemInfo::Language(), true)
      .value_or(Localization::Language::None);
}

}  // namespace TOLM
