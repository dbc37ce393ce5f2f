#include "services/NotificationBuilder.h"

#include <chrono>

#include "engine/content/PrefsStore.h"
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
  // The call outlives scene changes and the component may not: it carries its own copy of the
  // notification, so a player who leaves the scene within the delay still gets the reminder.
  DelayedCallHandler::Invoke(
      this, [data = data_] { Schedule(data); }, kBuildDelay, false, true);
}

void NotificationBuilder::Build() {
  Schedule(data_);
}

void NotificationBuilder::Schedule(const Data& data) {
  NativeNotifications::Builder info = data.info;
  if (info.repeatRate != 0 && !data.prefsIndicatorName.empty()) {
    if (Engine::PrefsStore::HasKey(data.prefsIndicatorName)) return;
    Engine::PrefsStore::SetString(data.prefsIndicatorName, "1");
    NextFrameCall::SavePrefs();
  }
  const LocalizedNotify* text = SelectText(data.localizedText, DeviceLanguage());
  if (!text) {
    Engine::Log::Error("NotificationBuilder: localized text for not found.");
    return;
  }
  info.TargetTime(TomorrowAt(Engine::Clock::LocalNow(), data.info.targetTime));
  info.title = text->title;
  info.message = text->message;
  info.Build();
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(
    const std::vector<LocalizedNotify>& texts, Localization::Language language) {
  const LocalizedNotify* english = nullptr;
  for (const LocalizedNotify& entry : texts) {
    if (entry.lang == language) return &entry;
    if (!english && entry.lang == Localization::Language::English) english = &entry;
  }
  if (english) return english;
  return texts.empty() ? nullptr : &texts.front();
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
