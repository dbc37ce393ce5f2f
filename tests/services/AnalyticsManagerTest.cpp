/*
 * Follows analytics events from the manager through its subscribers to two fake backends. The
 * manager checks the platform and the name and then calls each subscriber, while the two loggers
 * subscribe like any other callback and turn the fields into what their own backend takes. Tests
 * of the manager record events with a plain function or read the fakes, and tests of the
 * conversion call a logger directly, past the manager's checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/FakeAnalyticsService.h"
#include "engine/platform/FakeEngineAnalytics.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsServiceLog.h"
#include "services/EngineAnalyticsLog.h"
#include "tests/services/ServicesFixture.h"

namespace TOLM {
namespace {

using Engine::LogType;

struct Seen {
  std::string name;
  AnalyticsFields fields;
};
// The subscribed callbacks are plain functions without state, so their record lives outside the
// fixture and SetUp empties it for each test.
std::vector<Seen> seen;
void Record(std::string_view name, const AnalyticsFields& fields) {
  // The name is copied, as a string_view need not stay valid after the call.
  seen.push_back({std::string(name), fields});
}
void Throw(std::string_view, const AnalyticsFields&) {
  throw std::runtime_error("logger broke");
}

class AnalyticsManagerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    seen.clear();
    ServicesFixture::SetUp();
  }
  // Both fakes are installed while the fixture is being built, so they are in place before SetUp
  // runs.
  Engine::FakeEngineAnalytics& engine = Engine::EngineAnalytics::InstallDefault();
  Engine::FakeAnalyticsService& service = Engine::AnalyticsService::InstallDefault();
};

TEST_F(AnalyticsManagerTest, NamesOfOneToFortyCharactersAreSent) {
  AnalyticsManager::SubscribeLogEvent(&Record);
  const std::string refused =
      "Analytics ► Invalid parameter name: Param names can be 1..40 "
      "characters long!";
  struct Case {
    std::string name;
    bool sent;
  };
  for (const Case& c : {Case{std::string(40, 'a'), true}, Case{std::string(41, 'a'), false},
                        Case{"", false}, Case{"x", true}}) {
    SCOPED_TRACE(c.name.size());
    // Events and log are both emptied, so each length is judged by its own result: either one
    // event and no error, or the error and no event.
    seen.clear();
    harness.Log().Clear();
    AnalyticsManager::Log(c.name);
    EXPECT_EQ(seen.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(harness.Log().Contains(LogType::Error, refused), !c.sent);
  }
}

TEST_F(AnalyticsManagerTest, StartAndEveryScreenReachBothLoggers) {
  EngineAnalyticsLog::Subscrbe();
  AnalyticsServiceLog::Subscribe();
  // Checked before any frame has run, as the limits on tracking must hold as soon as the loggers
  // are subscribed.
  EXPECT_TRUE(engine.LimitUserTracking());
  EXPECT_FALSE(engine.DeviceStatsEnabled());
  // Gives StartApplication the time to go out before the first switch, so it comes first in both
  // lists.
  harness.RunFrames(2);
  SwitchTo("Second");
  // A game mode set here is added to the next screen's name: First is reported as First_5, while
  // Second was logged before it and has no suffix.
  AnalyticsManager::game_mode = 5;
  SwitchTo("First");

  using EngineEvent = Engine::FakeEngineAnalytics::Event;
  EXPECT_THAT(engine.Events(),
              testing::ElementsAre(EngineEvent{"StartApplication", {}},
                                   EngineEvent{"LogScreen", {{"screen", std::string("Second")}}},
                                   EngineEvent{"LogScreen", {{"screen", std::string("First_5")}}}));
  // A screen view reaches the service's client as a screen change, not as an event.
  using Screen = Engine::FakeAnalyticsService::Screen;
  EXPECT_THAT(service.Events(),
              testing::ElementsAre(
                  testing::Field(&Engine::FakeAnalyticsService::Event::name, "StartApplication")));
  EXPECT_THAT(service.Screens(), testing::ElementsAre(Screen{"Second", "game.scene"},
                                                      Screen{"First_5", "game.scene"}));
  // An event counts once however many loggers receive it: StartApplication reached two and stands
  // at 1.
  EXPECT_THAT(AnalyticsManager::DispatchedByName(),
              testing::UnorderedElementsAre(testing::Pair("StartApplication", 1),
                                            testing::Pair("LogScreen", 2)));
}

TEST_F(AnalyticsManagerTest, DesktopDispatchesNothing) {
  harness.SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  EngineAnalyticsLog::Subscrbe();
  AnalyticsServiceLog::Subscribe();
  // A plain recorder beside the two loggers shows that the manager itself holds the events back,
  // not only the loggers.
  AnalyticsManager::SubscribeLogEvent(&Record);
  harness.RunFrames(2);
  SwitchTo("Second");
  AnalyticsManager::Log("TOLM_AdEvent", {{"type", std::string("banner")}});
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(engine.Events().empty());
  EXPECT_TRUE(service.Events().empty());
  EXPECT_TRUE(service.Screens().empty());
  EXPECT_TRUE(AnalyticsManager::DispatchedByName().empty());
}

// Throw is subscribed first, yet Record still gets both events, so an exception does not end the
// round. The second exception shows that the failing logger stays subscribed.
TEST_F(AnalyticsManagerTest, AFailingLoggerIsLoggedAndKept) {
  AnalyticsManager::SubscribeLogEvent(&Throw);
  AnalyticsManager::SubscribeLogEvent(&Record);
  AnalyticsManager::Log("One");
  AnalyticsManager::Log("Two");
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(harness.Log().Count(LogType::Exception), 2u);
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "Analytics ► "));
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "logger broke"));
}

TEST_F(AnalyticsManagerTest, ServiceParametersFollowTheirValueKinds) {
  const std::string long_text(150, 'k');
  // The direct call skips the manager, which would refuse a name of 45 characters. The logger cuts
  // it to 40 instead.
  AnalyticsServiceLog::Log(std::string(45, 'e'), {{"rate", 3.5},
                                                  {"count", std::int32_t{7}},
                                                  {"big", std::int64_t{0x1'0000'0005}},
                                                  {"none", std::monostate{}},
                                                  {"text", "  padded  "},
                                                  {"long", long_text},
                                                  {"flag", true}});
  ASSERT_EQ(service.Events().size(), 1u);
  const auto& event = service.Events().front();
  EXPECT_EQ(event.name, std::string(40, 'e'));
  using P = Engine::AnalyticsParameter;
  // Doubles pass unchanged and whole numbers arrive as 64-bit values, but only with their low 32
  // bits, so 0x100000005 becomes 5. A missing value becomes 0, text is trimmed and cut from 150 to
  // 100 characters, and a bool becomes the word True.
  EXPECT_THAT(
      event.parameters,
      testing::ElementsAre(P{"rate", 3.5}, P{"count", std::int64_t{7}}, P{"big", std::int64_t{5}},
                           P{"none", std::int64_t{0}}, P{"text", std::string("padded")},
                           P{"long", std::string(100, 'k')}, P{"flag", std::string("True")}));
}

TEST_F(AnalyticsManagerTest, EngineFieldsKeepTextIntAndFloatAndWriteTheRestAsText) {
  EngineAnalyticsLog::Log(
      "TOLM_AdShows",
      {{"n", std::int32_t{2}}, {"f", 0.5f}, {"d", 0.25}, {"l", std::int64_t{9}}, {"b", false}});
  // Sends nothing: a LogScreen without fields adds no event, so the count below stays at 1.
  EngineAnalyticsLog::Log("LogScreen", {});
  ASSERT_EQ(engine.Events().size(), 1u);
  // A float keeps its type but a double does not: 0.5f stays a number and 0.25 turns into text, as
  // do the 64-bit 9 and the bool.
  EXPECT_EQ(engine.Events().front().fields, (Engine::AnalyticsFields{{"n", std::int32_t{2}},
                                                                     {"f", 0.5f},
                                                                     {"d", std::string("0.25")},
                                                                     {"l", std::string("9")},
                                                                     {"b", std::string("False")}}));
}

TEST_F(AnalyticsManagerTest, ParameterNamesAndFieldText) {
  // Underscores are allowed, while a space, a colon or a dot makes the name invalid.
  for (const auto& [name, valid] : {std::pair{"ad_type", true}, std::pair{"ad type", false},
                                    std::pair{"a:b", false}, std::pair{"v1.2", false}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AnalyticsManager::validateParam(name), valid);
  }
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Error,
      "Analytics ► Invalid parameter name: Param names may only contain alphanumeric characters "
      "and underscores '_', and must start with an alphabetic character.\nName: a:b"));
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString({}), "");
  // The fields keep the order they were given in, b before a, with a semicolon between them and
  // none at the end.
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString({{"b", std::int32_t{2}}, {"a", "x"}}),
            "b:2;a:x");
}

}  // namespace
}  // namespace TOLM
