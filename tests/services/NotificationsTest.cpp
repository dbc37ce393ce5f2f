/*
 * Tests reminders from the choice of time and text down to the call that reaches the Java side.
 * The first tests call the pure helpers of NotificationBuilder. The fixture tests send
 * notifications through NativeNotifications into a fake bridge and read back the recorded calls
 * and the log. The scene tests add a NotificationBuilder component and step frames, because it
 * schedules after a delay and not at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeJavaBridge.h"
#include "services/NativeNotifications.h"
#include "services/NotificationBuilder.h"
#include "tests/services/ServicesFixture.h"

namespace TOLM {
namespace {

using Engine::DateTime;
using Engine::JavaValue;
using Engine::LogType;
using Language = Localization::Language;
constexpr std::string_view kClass = NativeNotifications::kClassName;

// The parse result is dereferenced without a check, so the text must be a valid ISO 8601 time.
DateTime At(const char* iso) {
  return *DateTime::ParseIso8601(iso);
}

class NotificationsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    // The base starts the run on Android first; the class is then registered with the fake bridge
    // before a test makes its calls.
    ServicesFixture::SetUp();
    bridge.AddClass(kClass);
  }
  std::vector<Engine::FakeJavaBridge::Call> Scheduled() const {
    return bridge.CallsTo(kClass, "initNotificationToTime");
  }

  // Installed while the fixture is constructed, after the base's harness but before SetUp starts
  // the run, so code run at the start already meets this bridge.
  Engine::FakeJavaBridge& bridge = Engine::JavaBridge::InstallDefault();
};

TEST(NotificationTimeTest, TheTargetIsAlwaysTomorrowsDatePlusTheMinutes) {
  struct Case {
    const char* now;
    std::int64_t minutes;
    const char* expected;
  };
  for (const Case& c : {
           Case{"2024-03-05T08:00:00.000+03:00", 600, "2024-03-06T10:00:00.000+03:00"},
           Case{"2024-03-05T23:59:59.999+03:00", 0, "2024-03-06T00:00:00.000+03:00"},
           Case{"2024-03-06T00:00:00.000+03:00", 1020, "2024-03-07T17:00:00.000+03:00"},
           Case{"2024-02-28T12:00:00.000-05:00", 30, "2024-02-29T00:30:00.000-05:00"},
           Case{"2024-12-31T22:00:00.000+00:00", 480, "2025-01-01T08:00:00.000+00:00"},
       }) {
    SCOPED_TRACE(c.now);
    const DateTime now = At(c.now);
    // Minutes count from tomorrow's local midnight and not from now: at 08:00 on 5 March, 600
    // minutes give 10:00 on 6 March. At 23:59:59.999 with 0 minutes the target is one millisecond
    // away. The offset is passed along because it decides which date is tomorrow.
    const DateTime target = NotificationBuilder::TomorrowAt(
        DateTime::Local(now.UnixMilliseconds(), now.OffsetMinutes()), c.minutes);
    EXPECT_EQ(target.UnixMilliseconds(), At(c.expected).UnixMilliseconds());
  }
}

TEST(NotificationTextTest, TheDeviceLanguageThenEnglishThenTheFirstEntry) {
  const std::vector<NotificationBuilder::LocalizedNotify> texts = {
      {Language::German, "de", ""}, {Language::English, "en", ""}, {Language::Russian, "ru", ""}};
  const std::vector<NotificationBuilder::LocalizedNotify> without_english = {
      {Language::German, "de", ""}, {Language::Russian, "ru", ""}};
  EXPECT_EQ(NotificationBuilder::SelectText(texts, Language::Russian)->title, "ru");
  // French is in neither list, so this falls back to English and the next line, without English,
  // to the first entry.
  EXPECT_EQ(NotificationBuilder::SelectText(texts, Language::French)->title, "en");
  EXPECT_EQ(NotificationBuilder::SelectText(without_english, Language::French)->title, "de");
  // An empty list gives null, so a caller must check before reading the title.
  EXPECT_EQ(NotificationBuilder::SelectText({}, Language::French), nullptr);
}

TEST_F(NotificationsTest, BuildSendsTheTenArgumentsAfterTheChannel) {
  NativeNotifications::Builder("Title", "Text")
      .TargetTime(DateTime::Utc(1'700'000'000'000))
      .RepeatSeconds(60)
      .OpenIntent("intent")
      .Sound(false)
      .OpenUrl("https://tolm.example")
      .StyleType(2)
      .Background("bg")
      .SetChannelName("daily")
      .Build();
  const auto calls = bridge.Calls();
  std::vector<std::string> statics;
  // Keeping just the static calls, in the order made, shows that the channel name is sent before
  // the notification that uses it.
  for (const auto& call : calls)
    if (call.kind == Engine::FakeJavaBridge::Call::Kind::Static) statics.push_back(call.member);
  EXPECT_THAT(statics, testing::ElementsAre("setNotifyChannelName", "initNotificationToTime"));
  ASSERT_EQ(Scheduled().size(), 1u);
  // The repeat is given in seconds but sent in milliseconds, so 60 becomes 60'000. The expected
  // values also fix the argument types: 64-bit times, 8-bit switches and a 32-bit style.
  EXPECT_THAT(Scheduled()[0].args,
              testing::ElementsAre(
                  JavaValue(std::string("Title")), JavaValue(std::string("Text")),
                  JavaValue(std::int64_t{1'700'000'000'000}), JavaValue(std::int64_t{60'000}),
                  JavaValue(std::string("intent")), JavaValue(std::int8_t{0}),
                  JavaValue(std::int8_t{1}), JavaValue(std::string("https://tolm.example")),
                  JavaValue(std::int32_t{2}), JavaValue(std::string("bg"))));
  EXPECT_EQ(NativeNotifications::ScheduledCount(), 1);
}

TEST_F(NotificationsTest, NoTargetTimeIsRefused) {
  // Neither TargetTime nor DelaySeconds was called, so Build logs an error and sends nothing to
  // the bridge.
  NativeNotifications::Builder("Title", "Text").Build();
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Error, "NativeNotifications: Unable to build a notification without target time."));
}

TEST_F(NotificationsTest, AFailingPluginSwitchesNotificationsOffForTheRun) {
  // Stands for a plugin that lacks the method: the Java exception must be caught inside the
  // service and not reach the caller.
  bridge.SetMember(kClass, "cancelNotification", [](Engine::JavaArgs) -> JavaValue {
    throw Engine::JavaException("java.lang.NoSuchMethodError");
  });
  NativeNotifications::CancelByMessage("x");
  EXPECT_FALSE(NativeNotifications::valid_class);
  NativeNotifications::Builder("T", "M").DelaySeconds(10).Build();
  EXPECT_EQ(NativeNotifications::GetLaunchIntent(), std::nullopt);
  EXPECT_TRUE(Scheduled().empty());
  // One entry although three calls were made: the first failure is reported and the later calls
  // stay quiet.
  EXPECT_EQ(harness.Log().Count(LogType::Exception), 1u);
  EXPECT_TRUE(harness.Log().ContainsSubstring(
      LogType::Exception,
      "NativeNotifications: com.rirozuvedev.notification.Notification class "
      "not found!"));
}

TEST_F(NotificationsTest, TheLaunchIntentComesBackAsText) {
  bridge.SetResult(kClass, "getLastIntentContent", std::string("from-reminder"));
  EXPECT_EQ(NativeNotifications::GetLaunchIntent(), "from-reminder");
}

TEST_F(NotificationsTest, OtherPlatformsCallNothingAndLogNothing) {
  harness.SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  // Drops what the start on Android may have logged, so the empty log below speaks for these two
  // calls alone.
  harness.Log().Clear();
  NativeNotifications::Builder("T", "M").DelaySeconds(10).Build();
  NativeNotifications::RestorePausedNotifications();
  EXPECT_TRUE(bridge.Calls().empty());
  EXPECT_TRUE(harness.Log().Entries().empty());
}

// The target of 600 minutes means 10:00 tomorrow. German stands before English on purpose: with
// French as the device language, getting "Hi" proves the English fallback and not the first entry.
NotificationBuilder::Data Reminder(std::int64_t repeat = 0, std::string key = "") {
  NotificationBuilder::Data data;
  data.info.targetTime = 600;
  data.info.repeatRate = repeat;
  data.prefsIndicatorName = std::move(key);
  data.localizedText = {{Language::German, "Hallo", "Komm"}, {Language::English, "Hi", "Come"}};
  return data;
}

// The delayed call outlives the scene: leaving it within the delay still sets the reminder and
// touches nothing of the destroyed component.
TEST_F(NotificationsTest, LeavingTheSceneWithinTheDelayStillSchedulesTomorrowsReminder) {
  Engine::Clock::Set(At("2024-03-05T08:00:00.000+03:00"));
  harness.SetLanguage("French");
  SwitchTo("First");
  Engine::SceneObject::Create("Reminder").AddComponent<NotificationBuilder>(Reminder());
  // These 60 frames end inside the delay, so nothing is scheduled yet when the scene is left.
  harness.RunFrames(60);
  SwitchTo("Second");
  EXPECT_TRUE(Scheduled().empty());
  // With the 60 frames before the switch this makes at least 190, enough to pass the delay that
  // began in the first scene.
  harness.RunFrames(2 * 60 + 10);
  ASSERT_EQ(Scheduled().size(), 1u);
  const std::vector<JavaValue> args = Scheduled()[0].args;
  EXPECT_EQ(args[0], JavaValue(std::string("Hi")));
  EXPECT_EQ(args[1], JavaValue(std::string("Come")));
  // Tomorrow is counted from the clock set above: midnight of 6 March plus 600 minutes.
  EXPECT_EQ(args[2], JavaValue(At("2024-03-06T10:00:00.000+03:00").UnixMilliseconds()));
}

TEST_F(NotificationsTest, ARepeatingReminderUnderAPrefsKeyIsScheduledOnce) {
  for (int created = 0; created < 2; ++created) {
    Engine::SceneObject::Create("Daily").AddComponent<NotificationBuilder>(
        Reminder(86'400'000, "dailyReminderSet"));
    Engine::SceneObject::Create("Plain").AddComponent<NotificationBuilder>(Reminder());
    // The frames run inside the loop so that the first round has scheduled and stored its key
    // before the second round creates its components.
    harness.RunFrames(3 * 60 + 10);
  }
  // The plain one each time, the repeating one the first time only.
  EXPECT_EQ(Scheduled().size(), 3u);
  // This stored mark outlives the first component and tells the second one that the reminder is
  // already set.
  EXPECT_EQ(Engine::PrefsStore::GetString("dailyReminderSet"), "1");
}

TEST_F(NotificationsTest, NoTextsMeanNoReminder) {
  NotificationBuilder::Data data = Reminder();
  data.localizedText.clear();
  // Called directly, without a component or delay, so the result can be checked without running
  // frames.
  NotificationBuilder::Schedule(data);
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_TRUE(
      harness.Log().Contains(LogType::Error, "NotificationBuilder: localized text for not found."));
}

}  // namespace
}  // namespace TOLM
