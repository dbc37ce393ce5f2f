#include "game/scenes/DailyReminder.h"

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "game/common/TextKeys.h"
#include "services/NotificationBuilder.h"

namespace {

std::string English(std::string_view key) {
  for (const TextKey& entry : kTextKeys)
    if (entry.key == key) return std::string(entry.english);
  return std::string(key);
}

// The reminder's words per language: English from the text keys until the text tables are
// read here.
std::vector<TOLM::NotificationBuilder::LocalizedNotify> ReminderTexts() {
  return {{TOLM::Localization::Language::English, English("notification.title"),
           English("notification.message")}};
}

}  // namespace

void DailyReminder::Build() {
  TOLM::NotificationBuilder::Data data;
  data.info.targetTime = kTimeOfDay;
  data.localizedText = ReminderTexts();
  Engine::SceneObject::Create("DailyReminder").AddComponent<TOLM::NotificationBuilder>(data);
}
