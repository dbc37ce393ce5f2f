#include "engine/format/Json.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace Engine {

enum class Mode : std::uint8_t { Off, Optimal, Fast };

struct Provider {
  std::string net;
  int level = 3;
};

struct Settings {
  int delay = 30;
  float speed = 1.5f;
  std::string name = "asset";
  bool debug = false;
  Mode mode = Mode::Optimal;
  std::uint8_t consent = 5;
  std::vector<int> order;
  std::vector<Provider> providers;
  Provider fallback;
};

template <>
struct JsonFields<Provider> {
  static constexpr std::tuple fields{JsonField{"net", &Provider::net},
                                     JsonField{"lvl", &Provider::level}};
};

template <>
struct JsonFields<Settings> {
  static constexpr std::tuple fields{
      JsonField{"delay", &Settings::delay},      JsonField{"speed", &Settings::speed},
      JsonField{"name", &Settings::name},        JsonField{"debug", &Settings::debug},
      JsonField{"mode", &Settings::mode},        JsonField{"consent", &Settings::consent},
      JsonField{"order", &Settings::order},      JsonField{"providers", &Settings::providers},
      JsonField{"fallback", &Settings::fallback}};
};

namespace {

nlohmann::json Document(std::string_view text) {
  auto parsed = Json::Parse(text);
  EXPECT_TRUE(parsed) << parsed.Error();
  return parsed ? *parsed : nlohmann::json();
}

TEST(JsonTest, ParseReportsWhereTextIsBroken) {
  EXPECT_EQ(Document("{\"a\": [1, 2]}")["a"][1], 2);
  EXPECT_EQ(Document("\xEF\xBB\xBF{\"bom\": true}")["bom"], true);
  EXPECT_EQ(Document(std::string_view("[1]trailing", 3)).size(), 1u);
  for (const char* bad : {"", "{", "[1,]", "nul", "{\"a\":1}x", "{'a':1}"}) {
    const auto parsed = Json::Parse(bad);
    EXPECT_FALSE(parsed) << bad;
    EXPECT_NE(parsed.Error().find("line 1"), std::string::npos) << parsed.Error();
  }
}

TEST(JsonTest, GetReadsOnlyMatchingKinds) {
  const nlohmann::json object = Document(
      R"({"i": 5, "f": 2.5, "s": "x", "b": true, "neg": -1, "big": 300, "arr": [1, 2],
          "mixed": [1, "two"], "null": null})");
  EXPECT_EQ(Json::Get<int>(object, "i", 0), 5);
  EXPECT_EQ(Json::Get<float>(object, "i", 0), 5.0f);
  EXPECT_EQ(Json::Get<double>(object, "f", 0), 2.5);
  EXPECT_EQ(Json::Get<std::string>(object, "s", ""), "x");
  EXPECT_EQ(Json::Get<bool>(object, "b", false), true);
  EXPECT_EQ(Json::Get<std::vector<int>>(object, "arr", {}), (std::vector<int>{1, 2}));
  EXPECT_EQ(Json::Get<int>(object, "f", 7), 7) << "2.5 is not an integer";
  EXPECT_EQ(Json::Get<int>(object, "b", 7), 7) << "true is not a number";
  EXPECT_EQ(Json::Get<bool>(object, "i", false), false) << "5 is not a bool";
  EXPECT_EQ(Json::Get<std::string>(object, "i", "d"), "d");
  EXPECT_EQ(Json::Get<std::uint8_t>(object, "big", 9), 9) << "300 does not fit";
  EXPECT_EQ(Json::Get<unsigned>(object, "neg", 4), 4u) << "-1 does not fit";
  EXPECT_EQ(Json::Get<std::vector<int>>(object, "mixed", {8}), (std::vector<int>{8}));
  EXPECT_EQ(Json::Get<int>(object, "null", 6), 6);
  EXPECT_EQ(Json::Get<int>(object, "missing", 11), 11);
  EXPECT_EQ(Json::Get<int>(Document("[5]"), "i", 12), 12);
}

TEST(JsonTest, FillSetsPresentMembersAndWarnsAboutWrongKinds) {
  LogCapture capture;
  Settings settings;
  settings.order = {9};
  const nlohmann::json document = Document(R"({
      "delay": 45, "speed": "fast", "name": null, "debug": true, "mode": 2, "consent": 300,
      "order": [2, 0, 1], "unknown": {"x": 1},
      "providers": [{"net": "Test", "lvl": 1}, {"net": "Other", "extra": 0}],
      "fallback": {"lvl": "high"}})");
  ASSERT_TRUE(Json::Fill(document, settings));
  EXPECT_EQ(settings.delay, 45);
  EXPECT_EQ(settings.speed, 1.5f);
  EXPECT_EQ(settings.name, "asset");
  EXPECT_TRUE(settings.debug);
  EXPECT_EQ(settings.mode, Mode::Fast);
  EXPECT_EQ(settings.consent, 5);
  EXPECT_EQ(settings.order, (std::vector<int>{2, 0, 1}));
  ASSERT_EQ(settings.providers.size(), 2u);
  EXPECT_EQ(settings.providers[0].net, "Test");
  EXPECT_EQ(settings.providers[0].level, 1);
  EXPECT_EQ(settings.providers[1].net, "Other");
  EXPECT_EQ(settings.providers[1].level, 3) << "missing member keeps the default";
  EXPECT_EQ(settings.fallback.level, 3);
  EXPECT_EQ(capture.Entries().size(), 3u);
  EXPECT_TRUE(capture.Contains(LogType::Warning,
                               "Json: member 'speed' has the wrong kind (string), value kept"));
  EXPECT_TRUE(capture.Contains(LogType::Warning,
                               "Json: member 'consent' has the wrong kind (number), value kept"));
  EXPECT_TRUE(capture.Contains(LogType::Warning,
                               "Json: member 'lvl' has the wrong kind (string), value kept"));
}

TEST(JsonTest, FillKeepsEverythingWhenAMemberOrTheDocumentIsWrong) {
  LogCapture capture;
  Settings settings;
  settings.order = {4, 5};
  ASSERT_TRUE(Json::Fill(Document(R"({"order": [1, "x"], "providers": {"net": "A"}})"), settings));
  EXPECT_EQ(settings.order, (std::vector<int>{4, 5}));
  EXPECT_TRUE(settings.providers.empty());
  EXPECT_EQ(capture.Count(LogType::Warning), 2u);
  capture.Clear();
  EXPECT_FALSE(Json::Fill(Document("[1, 2]"), settings));
  EXPECT_TRUE(capture.Contains(LogType::Warning, "Json: expected an object, got array"));
  EXPECT_EQ(settings.delay, 30);
}

}  // namespace
}  // namespace Engine
