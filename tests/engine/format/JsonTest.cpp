/*
 * Checks parsing JSON text, reading single members with a default, and filling structs from a
 * document. JsonFields lists which member name belongs to which struct field, and JsonPlace walks
 * the document by it. JsonPlace also knows the path it has reached, so its warnings name the file
 * and the member. A LogCapture made before the calls collects these warnings for the tests to
 * compare.
 */
#include "engine/format/Json.h"
#include "engine/format/JsonPlace.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace Engine {

enum class Mode : std::uint8_t { Off, Optimal, Fast };

struct Provider {
  std::string net;
  int level = 3;
};

// The defaults matter to the tests: a field that still has its own after a Fill was missing, null
// or of the wrong kind.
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
  // The name in the document need not be that of the field: "lvl" fills level, and warnings use
  // "lvl".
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

// A parse error fails the test but does not stop it; the caller goes on with a null value.
nlohmann::json Document(std::string_view text) {
  auto parsed = Json::Parse(text);
  EXPECT_TRUE(parsed) << parsed.Error();
  return parsed ? *parsed : nlohmann::json();
}

TEST(JsonTest, ParseReportsWhereTextIsBroken) {
  EXPECT_EQ(Document("{\"a\": [1, 2]}")["a"][1], 2);
  EXPECT_EQ(Document("\xEF\xBB\xBF{\"bom\": true}")["bom"], true);
  // The view ends after "[1]", so the parser must respect its length and not read on to the end of
  // the literal.
  EXPECT_EQ(Document(std::string_view("[1]trailing", 3)).size(), 1u);
  for (const char* bad : {"", "{", "[1,]", "nul", "{\"a\":1}x", "{'a':1}"}) {
    const auto parsed = Json::Parse(bad);
    EXPECT_FALSE(parsed) << bad;
    EXPECT_NE(parsed.Error().find("line 1"), std::string::npos) << parsed.Error();
  }
}

// A member is taken only if its kind fits and its value is in range; otherwise the given default
// comes back. An integer may be read as a float, but 2.5 is not cut to 2. The defaults mostly
// differ from the stored values, so the two can be told apart.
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
  // One element of the wrong kind rejects the whole list, so the default {8} comes back rather
  // than {1}.
  EXPECT_EQ(Json::Get<std::vector<int>>(object, "mixed", {8}), (std::vector<int>{8}));
  // The same number is fine as a double but beyond the largest float, about 3.4e38.
  EXPECT_EQ(Json::Get<float>(Document(R"({"huge": 1e300})"), "huge", 3), 3) << "beyond a float";
  EXPECT_EQ(Json::Get<double>(Document(R"({"huge": 1e300})"), "huge", 3), 1e300);
  EXPECT_EQ(Json::Get<int>(object, "null", 6), 6);
  EXPECT_EQ(Json::Get<int>(object, "missing", 11), 11);
  EXPECT_EQ(Json::Get<int>(Document("[5]"), "i", 12), 12);
}

TEST(JsonPlaceTest, FillSetsPresentMembersAndNamesFileAndMemberOfWrongOnes) {
  LogCapture capture;
  Settings settings;
  // A value set beforehand shows that a list from the document replaces the old one and is not
  // added to it.
  settings.order = {9};
  const nlohmann::json document = Document(R"({
      "delay": 45, "speed": "fast", "name": null, "debug": true, "mode": 2, "consent": 300,
      "order": [2, 0, 1], "unknown": {"x": 1},
      "providers": [{"net": "Test", "lvl": 1}, {"net": "Other", "lvl": [], "extra": 0}],
      "fallback": {"lvl": "high"}})");
  // Fill succeeds although four members are wrong, since each of those only keeps its default.
  ASSERT_TRUE(JsonPlace(document, "Settings.json").Fill(settings));
  EXPECT_EQ(settings.delay, 45);
  EXPECT_EQ(settings.speed, 1.5f);
  EXPECT_EQ(settings.name, "asset");
  EXPECT_TRUE(settings.debug);
  EXPECT_EQ(settings.mode, Mode::Fast);
  // 300 is above 255, the most a std::uint8_t holds, so the default stays.
  EXPECT_EQ(settings.consent, 5);
  EXPECT_EQ(settings.order, (std::vector<int>{2, 0, 1}));
  ASSERT_EQ(settings.providers.size(), 2u);
  EXPECT_EQ(settings.providers[0].net, "Test");
  EXPECT_EQ(settings.providers[0].level, 1);
  EXPECT_EQ(settings.providers[1].net, "Other");
  EXPECT_EQ(settings.providers[1].level, 3) << "a wrong member keeps the default";
  EXPECT_EQ(settings.fallback.level, 3);
  // The null name and the unknown members "unknown" and "extra" are passed over in silence; only
  // the four wrong members are logged.
  EXPECT_EQ(capture.Entries().size(), 4u);
  for (const char* line :
       {"Settings.json: speed: is string, not a number in range; default kept",
        "Settings.json: consent: is number, not an integer in range; default kept",
        "Settings.json: providers[1].lvl: is array, not an integer in range; default kept",
        "Settings.json: fallback.lvl: is string, not an integer in range; default kept"})
    EXPECT_TRUE(capture.Contains(LogType::Warning, line)) << line;
}

TEST(JsonPlaceTest, WrongContainersKeepEverything) {
  LogCapture capture;
  Settings settings;
  settings.order = {4, 5};
  const nlohmann::json lists = Document(R"({"order": [1, "x"], "providers": [{"net": "A"}, 3]})");
  // A bad element rejects its own list but not the document, so Fill still returns true. Below,
  // the document itself is a list, and it returns false.
  ASSERT_TRUE(JsonPlace(lists, "s.json").Fill(settings));
  EXPECT_EQ(settings.order, (std::vector<int>{4, 5}));
  EXPECT_TRUE(settings.providers.empty()) << "one bad element keeps the whole list";
  EXPECT_TRUE(capture.Contains(LogType::Warning, "s.json: providers[1]: is number, not an object"));
  // Without this, the warnings about the lists would still be there for the next check.
  capture.Clear();
  const nlohmann::json array = Document("[1, 2]");
  EXPECT_FALSE(JsonPlace(array, "s.json").Fill(settings));
  EXPECT_TRUE(capture.Contains(LogType::Warning, "s.json: is array, not an object"));
  EXPECT_EQ(settings.delay, 30);
}

// Find is for optional members and says nothing when one is missing, while Require logs it. Both
// give an empty result that has to be checked before use.
TEST(JsonPlaceTest, LookupsNeverReadPastAValue) {
  LogCapture capture;
  const nlohmann::json document = Document(R"({"nodes": [{"name": "arm"}, 5], "n": null})");
  const JsonPlace root(document, "rig.json");
  EXPECT_FALSE(root.Find("missing"));
  EXPECT_FALSE(root.Find("n")) << "null is missing";
  EXPECT_TRUE(capture.Entries().empty()) << "an optional member may be missing";
  const auto nodes = root.Require("nodes")->Elements();
  ASSERT_TRUE(nodes);
  ASSERT_EQ(nodes->size(), 2u);
  EXPECT_EQ((*nodes)[0].Get<std::string>("name", ""), "arm");
  EXPECT_FALSE((*nodes)[0].Require("position"));
  // This Find and the CheckObject after it add one warning between them, as the count of four
  // below shows.
  EXPECT_FALSE((*nodes)[1].Find("name")) << "a number has no members";
  EXPECT_FALSE((*nodes)[1].CheckObject());
  EXPECT_FALSE(root.Require("nodes")->Require("x"));
  EXPECT_FALSE(root.Elements());
  EXPECT_EQ(capture.Entries().size(), 4u);
  for (const char* line :
       {"rig.json: nodes[0]: no \"position\"", "rig.json: nodes[1]: is number, not an object",
        "rig.json: nodes: no \"x\"", "rig.json: is object, not a list"})
    EXPECT_TRUE(capture.Contains(LogType::Warning, line)) << line;
}

}  // namespace
}  // namespace Engine
