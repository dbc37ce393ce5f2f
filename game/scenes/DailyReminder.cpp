/*
 * Prepares a reminder at a fixed time of day, with its text in English and, where possible, the
 * device's language. Build fills the notification data with the result of Texts, which reads the
 * second language from a text table in the game's resources. Any failure on that path leaves the
 * English entry alone.
 */
#include "game/scenes/DailyReminder.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/format/EnumNames.h"
#include "foundation/TOLMSettings.h"
#include "game/common/TextKeys.h"
#include "localization/LocalizationText.h"
#include "scenes/PathInfoResolver.h"

namespace {

using TOLM::Localization::Language;
using TOLM::Localization::LocalizationText;
using LocalizedNotify = TOLM::NotificationBuilder::LocalizedNotify;

constexpr std::string_view kTitle = "notification.title";
constexpr std::string_view kMessage = "notification.message";

// The language's built-in table; none (and no error: English stands in) when it has none.
std::optional<LocalizationText> BuiltInTable(Language lang) {
  const auto& settings = TOLM::TOLMSettings::settings();
  const std::optional<std::string> content =
      Engine::Resources::LoadText(TOLM::SceneManagement::PathInfoResolver::PathResource(
          settings.localized_text_path, lang, true, false));
  if (!content) return std::nullopt;
  auto table = LocalizationText::TryParse(*content, settings.locale_text_format,
                                          Engine::EnumNames<Language>::ToString(lang));
  // Text that cannot be parsed ends like a missing file.
  if (!table) return std::nullopt;
  return std::move(*table);
}

}  // namespace

std::vector<LocalizedNotify> DailyReminder::Texts() {
  std::vector<LocalizedNotify> texts{
      {Language::English, std::string(EnglishText(kTitle)), std::string(EnglishText(kMessage))}};
  const Language device = TOLM::NotificationBuilder::DeviceLanguage();
  // English is already the first entry, so adding it again would duplicate it.
  if (device == Language::None || device == Language::English) return texts;
  // The English strings go along as fallbacks. The new entry is complete before push_back can
  // reallocate, so texts[0] is still valid while it is read.
  if (const std::optional<LocalizationText> table = BuiltInTable(device))
    texts.push_back(
        {device, table->Get(kTitle, texts[0].title), table->Get(kMessage, texts[0].message)});
  return texts;
}

void DailyReminder::Build() {
  TOLM::NotificationBuilder::Data data;
  // 17 * 60 is 1020 minutes, five in the afternoon.
  data.info.targetTime = kTimeOfDay;
  data.localizedText = Texts();
  Engine::SceneObject::Create("DailyReminder").AddComponent<TOLM::NotificationBuilder>(data);
}
