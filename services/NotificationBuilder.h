#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/DateTime.h"
#include "foundation/Language.h"
#include "services/NativeNotifications.h"

namespace TOLM {

// A reminder placed in a scene: a few seconds after it is created it schedules one notification
// for tomorrow at a time of day, worded in the device's language, whether or not its scene is
// still open then.
class NotificationBuilder : public Engine::Component {
 public:
  struct LocalizedNotify {
    Localization::Language lang = Localization::Language::English;
    std::string title;
    std::string message;
  };
  // The component's editor data. In `info`, targetTime is minutes after midnight.
  struct Data {
    bool awakeBuild = true;
    std::string prefsIndicatorName;
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;
  };
  static constexpr float kBuildDelay = 3.0f;

  explicit NotificationBuilder(Data data) : data_(std::move(data)) {}

  void Awake() override;
  // Schedules the notification now.
  void Build();
  static void Schedule(const Data& data);

  // The entry for the language, else the first English one, else the first; nullptr when empty.
  static const LocalizedNotify* SelectText(const std::vector<LocalizedNotify>& texts,
                                           Localization::Language language);
  // Tomorrow's midnight, local time, plus the minutes.
  static Engine::DateTime TomorrowAt(Engine::DateTime local_now, std::int64_t minutes);
  // The device's language; None when the device names one the game does not know.
  static Localization::Language DeviceLanguage();

 private:
  Data data_;
};

}  // namespace TOLM
