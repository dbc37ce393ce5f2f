/*
 * Checks which language the daily reminder is written in: the harness fakes the device's language,
 * and TitleOn picks among the reminder's texts with the notification builder's own choice.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/TOLMSettings.h"
#include "game/scenes/DailyReminder.h"
#include "services/NotificationBuilder.h"
#include "tests/support/Harness.h"

namespace {

using TOLM::NotificationBuilder;
using TOLM::Localization::Language;

class DailyReminderTest : public ::testing::Test {
 protected:
  DailyReminderTest() { TOLM::TOLMSettings::ReloadForTests(); }

  // The reminder's title on a device in `device_language`.
  std::string TitleOn(const std::string& device_language) {
    harness.SetLanguage(device_language);
    const auto texts = DailyReminder::Texts();
    // A null choice becomes an empty title, so a missing text fails the comparison and does not
    // crash the run.
    const auto* chosen =
        NotificationBuilder::SelectText(texts, NotificationBuilder::DeviceLanguage());
    return chosen ? chosen->title : "";
  }

  Testing::Harness harness;
};

TEST_F(DailyReminderTest, SpeaksTheDevicesLanguageAndEnglishWhereTheGameHasNoTable) {
  EXPECT_EQ(TitleOn("Russian"), "Флумо скучает по тебе!");
  EXPECT_EQ(TitleOn("English"), "Flumo misses you!");
  EXPECT_EQ(TitleOn("Klingon"), "Flumo misses you!");
  // The device still speaks Klingon here, so the one entry left is the English one.
  EXPECT_EQ(DailyReminder::Texts().size(), 1u) << "no table, no second entry";
}

}  // namespace
