/*
 * Checks clip data without an animator: how a track samples between its keys, how a clip works out
 * its length and wraps time, and how clips are read from JSON. The JSON tests separate two kinds
 * of damage. A document without a usable name gives no clip, while a bad member, track or key
 * costs a warning and the rest is still read. Warnings are caught by a fresh LogCapture for each
 * case, so one case can't pass on the warning of another.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/AnimationClipJson.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

TEST(AnimationTrackTest, SamplesBetweenKeysByTheirInterpolation) {
  AnimationTrack track("arm", TrackProperty::LocalPosition);
  // Added out of order, one time twice: the later key replaces the earlier.
  track.AddKey({2, AnimatedValue::Of(Vector3{0, 4, 0})});
  // The interpolation of a key shapes the span that starts at it, so 0 to 1 is smooth and 1 to 2
  // linear.
  track.AddKey({0, AnimatedValue::Of(Vector3{0, 0, 0}), Interpolation::Smooth});
  track.AddKey({1, AnimatedValue::Of(Vector3{9, 9, 9})});
  track.AddKey({1, AnimatedValue::Of(Vector3{2, 2, 0})});
  ASSERT_EQ(track.Keys().size(), 3u);
  struct Case {
    float time;
    Vector3 value;
  };
  // At 0.25 the smooth curve gives 0.25² × (3 - 2 × 0.25) = 0.15625, times 2 is 0.3125. At 1.25
  // the linear span is a quarter done: x goes from 2 to 1.5, y from 2 to 2.5. Times before the
  // first key or after the last hold that key's value.
  for (const Case& c : {Case{-1, {0, 0, 0}}, Case{0, {0, 0, 0}}, Case{0.25f, {0.3125f, 0.3125f, 0}},
                        Case{0.5f, {1, 1, 0}}, Case{1, {2, 2, 0}}, Case{1.25f, {1.5f, 2.5f, 0}},
                        Case{2, {0, 4, 0}}, Case{5, {0, 4, 0}}}) {
    const Vector3 v = track.Sample(c.time).AsVector3();
    EXPECT_TRUE(Vector3::Approximately(v, c.value))
        << "at " << c.time << ": " << v.x << ", " << v.y << ", " << v.z;
  }
}

TEST(AnimationTrackTest, SpritesAndActiveFlagsStep) {
  AnimationClipBuilder builder("blink");
  builder.Sprite("eye", 0, "open").Sprite("eye", 1, "shut").Sprite("eye", 2, "open");
  builder.Active("lid", 0, false).Active("lid", 1, true);
  const auto clip = builder.Build();
  // Keys for the same path and property share one track, and tracks stand in the order they were
  // first keyed.
  const AnimationTrack& eye = clip->Tracks()[0];
  const AnimationTrack& lid = clip->Tracks()[1];
  // Each name is stored once, in order of first use, and a key holds its index in x: "open" is 0
  // for both the first and the third key.
  EXPECT_EQ(eye.SpriteNames(), (std::vector<std::string>{"open", "shut"}));
  // A key takes effect at exactly its own time: 0.99 still shows the old value, 1.0 the new one.
  for (const float t : {0.0f, 0.99f, 1.0f, 1.5f, 2.0f}) {
    const bool shut = t >= 1 && t < 2;
    EXPECT_EQ(eye.Sample(t).x, shut ? 1 : 0) << t;
    EXPECT_EQ(lid.Sample(t).AsFlag(), t >= 1) << t;
  }
}

TEST(AnimationClipTest, LengthAndWrapping) {
  const auto keyed = AnimationClipBuilder("keyed").Alpha("", 0.2f, 1).Scale("a", 1.5f, {}).Build();
  EXPECT_FLOAT_EQ(keyed->Length(), 1.5f) << "the last key of any track";
  EXPECT_FALSE(keyed->Looping());
  EXPECT_FLOAT_EQ(keyed->LocalTime(1), 1);
  EXPECT_FLOAT_EQ(keyed->LocalTime(4), 1.5f) << "a clip played once holds its end";

  const auto looped = AnimationClipBuilder("looped").Length(2).Loop().Build();
  EXPECT_FLOAT_EQ(looped->Length(), 2);
  // 5.5 s is two full rounds of 2 s and 1.5 s into the third. This clip has no keys, so its length
  // comes from Length alone.
  EXPECT_FLOAT_EQ(looped->LocalTime(5.5f), 1.5f);
}

TEST(AnimationClipJsonTest, ReadsEveryProperty) {
  // Some parts are left out on purpose to pin the defaults: a path, a z, a colour's alpha and most
  // interpolations.
  const nlohmann::json document = nlohmann::json::parse(R"({
    "name": "whistle", "length": 2, "loop": true,
    "tracks": [
      {"path": "whistle", "property": "position",
       "keys": [{"time": 0, "value": [1, 2]}, {"time": 1, "value": [3, 4, 5], "interpolation": "smooth"},
                {"time": 2, "value": [3, 4, 5]}]},
      {"property": "euler", "keys": [{"time": 0, "value": [0, 0, 45]}]},
      {"path": "a/b", "property": "scale", "keys": [{"time": 0, "value": [2, 3]}]},
      {"path": "a", "property": "color", "keys": [{"time": 0, "value": [1, 0.5, 0]}]},
      {"path": "a", "property": "alpha", "keys": [{"time": 0, "value": 0.25}]},
      {"path": "mouth", "property": "sprite", "keys": [{"time": 0.5, "value": "talk"}]},
      {"path": "lid", "property": "active", "keys": [{"time": 0, "value": true}]}
    ]})");
  const auto clip = AnimationClipJson::Read(JsonPlace(document, "whistle.json"));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "whistle");
  EXPECT_FLOAT_EQ(clip->Length(), 2);
  EXPECT_TRUE(clip->Looping());
  const auto& tracks = clip->Tracks();
  // Fatal on a wrong count, since the checks below index the tracks.
  ASSERT_EQ(tracks.size(), 7u);
  EXPECT_EQ(tracks[0].Path(), "whistle");
  // Halfway from (1, 2) to (3, 4, 5): a position's missing z counts as 0, so z comes to 2.5.
  EXPECT_EQ(tracks[0].Sample(0.5f).AsVector3(), (Vector3{2, 3, 2.5f}));
  EXPECT_EQ(tracks[0].Keys()[1].interpolation, Interpolation::Smooth);
  // A track without a path gets the empty one, which stands for the animator's own object.
  EXPECT_EQ(tracks[1].Path(), "");
  EXPECT_EQ(tracks[1].Sample(0).AsVector3(), (Vector3{0, 0, 45}));
  EXPECT_EQ(tracks[2].Sample(0).AsVector3(), (Vector3{2, 3, 1})) << "a scale's missing z is 1";
  // Three numbers make an opaque colour.
  EXPECT_EQ(tracks[3].Sample(0).AsColor(), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(tracks[4].Property(), TrackProperty::Alpha);
  EXPECT_EQ(tracks[4].Sample(0).x, 0.25f);
  EXPECT_EQ(tracks[5].SpriteNames(), std::vector<std::string>{"talk"});
  EXPECT_EQ(tracks[5].Keys()[0].time, 0.5f);
  EXPECT_TRUE(tracks[6].Sample(0).AsFlag());
}

TEST(AnimationClipJsonTest, OnlyAClipWithoutANameIsRefused) {
  // In turn: not an object at all, an object with no name, and a name that isn't a string.
  for (const char* text : {R"([1, 2])", R"({"tracks": []})", R"({"name": 3, "tracks": []})"}) {
    LogCapture log;
    const nlohmann::json document = nlohmann::json::parse(text);
    EXPECT_EQ(AnimationClipJson::Read(JsonPlace(document, "clip.json")), nullptr) << text;
    EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, "clip.json: no clip without a name"))
        << text;
  }
}

// Each damaged part gives one warning naming the file and the member and is skipped or keeps
// its default; the good track beside it is still read.
TEST(AnimationClipJsonTest, DamagedPartsAreSkippedAndTheRestIsRead) {
  // Each case fills in either `member` or `track` and leaves the other empty, so its warning has
  // one cause.
  struct Case {
    const char* member;  // beside "name" and "tracks"
    const char* track;   // put before the good track
    const char* warning;
  };
  // 1e300 is a valid JSON number but too large for a float, so it is refused like the string. The
  // unknown interpolation in the last case is milder: the warning says linear is used in its
  // place.
  const Case cases[] = {
      {R"("length": "long")", "", "clip.json: length: is string, not a number in range"},
      {R"("length": 1e300)", "", "clip.json: length: is number, not a number in range"},
      {R"("loop": 1)", "", "clip.json: loop: is number, not a bool"},
      {"", "7", "clip.json: tracks[0]: is number, not an object"},
      {"", R"({"property": "wobble", "keys": []})",
       "clip.json: tracks[0].property: unknown property \"wobble\""},
      {"", R"({"property": "alpha"})", "clip.json: tracks[0]: no \"keys\""},
      {"", R"({"property": "alpha", "keys": [{"value": 1}]})",
       "clip.json: tracks[0].keys[0]: no \"time\""},
      {"", R"({"property": "position", "keys": [{"time": 0, "value": [1]}]})",
       "clip.json: tracks[0].keys[0].value: has 1 numbers, not 2 or 3"},
      {"", R"({"property": "color", "keys": [{"time": 0, "value": [1, "x", 1]}]})",
       "clip.json: tracks[0].keys[0].value: is array, not a list of matching values"},
      {"", R"({"property": "sprite", "keys": [{"time": 0, "value": 7}]})",
       "clip.json: tracks[0].keys[0].value: is number, not a string"},
      {"",
       R"({"property": "scale", "keys": [{"time": 0, "value": [1, 1], "interpolation": "bouncy"}]})",
       "clip.json: tracks[0].keys[0]: unknown interpolation \"bouncy\", linear used"},
  };
  // Its key at 2 s fixes the clip's length, so a bad "length" that was taken over would show.
  const std::string good = R"({"property": "alpha", "keys": [{"time": 2, "value": 1}]})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    LogCapture log;
    // The comma is added only to a part that isn't empty, as a stray one would make the JSON
    // invalid. With the "loop" case the text becomes {"loop": 1, "name": "a", "tracks": [...]}
    // with just the good track in the list.
    const std::string track = *c.track ? std::string(c.track) + ", " : "";
    const std::string member = *c.member ? std::string(c.member) + ", " : "";
    const nlohmann::json document =
        nlohmann::json::parse("{" + member + R"("name": "a", "tracks": [)" + track + good + "]}");
    const auto clip = AnimationClipJson::Read(JsonPlace(document, "clip.json"));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, c.warning));
    EXPECT_FALSE(clip->Looping());
    // Must hold before back() is called. The good track is looked for at the end because it is
    // written last, whether or not the damaged one before it was kept.
    ASSERT_FALSE(clip->Tracks().empty());
    EXPECT_EQ(clip->Tracks().back().Property(), TrackProperty::Alpha);
    EXPECT_FLOAT_EQ(clip->Length(), 2) << "the good track's last key";
  }
}

}  // namespace
}  // namespace Engine
