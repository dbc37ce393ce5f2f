/*
 * Checks the strip's recorded item places, its scaling on wide screens, the erasing of stored
 * keys, and the music that the menu and the map start. The strip tests build a small controller by
 * hand in an empty scene, while the music tests use the booted game. Random music is made
 * predictable by seeding the shared generator, drawing once to learn the loop, then seeding it
 * again before the real call. The music group is shared between scenes, so a test releases it
 * whenever a fresh start is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioStream.h"
#include "engine/content/PrefsStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/format/Random.h"
#include "game/common/MusicLoop.h"
#include "game/map/MapItemsController.h"
#include "game/menu/MainMenuController.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/Harness.h"

namespace {

// A strip of three slots whose items stand 0.5 to the right of their slots.
MapItemsController& BuildStrip(Testing::Harness& harness, bool scale_on_screen_width) {
  harness.AddScene("Strip", [] {});
  harness.Start();
  Engine::SceneObject& holder = Engine::SceneObject::Create("MapItems");
  holder.GetTransform().SetLocalPosition({0, 0.3f, 0});
  for (int i = 0; i < 3; ++i) {
    Engine::SceneObject& slot = Engine::SceneObject::Create("Slot", &holder.GetTransform());
    slot.GetTransform().SetLocalPosition({static_cast<float>(i) * 4.0f, 0, 0});
    Engine::SceneObject::Create("Item", &slot.GetTransform())
        .GetTransform()
        .SetLocalPosition({0.5f, 0, 0});
  }
  Engine::SceneObject& object = Engine::SceneObject::Create("Controller");
  // The object is inactive while the component is added and its fields are filled in, so its
  // start-up finds the holder and the scaling flag already set when it is activated.
  object.SetActive(false);
  auto& controller = object.AddComponent<MapItemsController>();
  controller.contentHolder = &holder;
  controller.scaleOnScreenWidth = scale_on_screen_width;
  object.SetActive(true);
  return controller;
}

// The expected values are the items' world x, not their slots': slot i stands at 4 * i and its
// item 0.5 further on, giving 0.5, 4.5 and 8.5.
TEST(MapStripTest, RecordsWhereEachSlotsItemStands) {
  Testing::Harness harness;
  const MapItemsController& strip = BuildStrip(harness, false);
  EXPECT_EQ(MapItemsController::GetInstance(), &strip);
  EXPECT_EQ(strip.GetMapItemsCount(), 3);
  EXPECT_EQ(MapItemsController::COUNT_OF_MAP_ITEMS, 3);
  EXPECT_EQ(strip.GetItemsPosition(), (std::vector<float>{0.5f, 4.5f, 8.5f}));
}

// The strip shrinks only when asked to and only above 900 pixels: 900 leaves it alone, 901 does
// not. The holder then drops from 0.3 to -0.33. The recorded places stay unscaled, so the second
// remains 4.5 and not 4.5 * 0.9 = 4.05.
TEST(MapStripTest, WideScreensShrinkAndLowerTheStripButKeepTheRecordedPlaces) {
  const struct {
    bool asked;
    int width;
    bool shrinks;
  } cases[] = {{true, 900, false}, {true, 901, true}, {false, 1280, false}};
  for (const auto& c : cases) {
    Testing::Harness harness;
    harness.SetScreenSize(c.width, 720);
    const MapItemsController& strip = BuildStrip(harness, c.asked);
    const Engine::Transform& holder = strip.contentHolder->GetTransform();
    const float scale = c.shrinks ? 0.9f : 1.0f;
    EXPECT_FLOAT_EQ(holder.LocalScale().x, scale) << c.width;
    EXPECT_FLOAT_EQ(holder.LocalScale().y, scale) << c.width;
    EXPECT_FLOAT_EQ(holder.LocalScale().z, 1) << c.width;
    EXPECT_FLOAT_EQ(holder.Position().y, c.shrinks ? 0.3f - 0.63f : 0.3f) << c.width;
    EXPECT_EQ(strip.GetItemsPosition(), (std::vector<float>{0.5f, 4.5f, 8.5f})) << c.width;
  }
}

TEST(MapStripTest, DeleteAllErasesEveryKeyAndSavesTheEmptyStore) {
  Testing::Harness harness;
  BuildStrip(harness, false);
  Engine::PrefsStore::SetInt("score0x243", 700);
  Engine::PrefsStore::SetFloat("TOLMMainVolume", 0.5f);
  // The keys go to disk first, so that the reopening below would bring them back if only the
  // values in memory had been erased.
  ASSERT_TRUE(Engine::PrefsStore::Save());
  MapItemsController::DeleteAll();
  harness.RunFrames(2);
  EXPECT_TRUE(Engine::PrefsStore::Values().empty());
  // Reads the store again from its directory, which shows that the erased state was saved too.
  Engine::PrefsStore::Open(harness.DataDir());
  EXPECT_FALSE(Engine::PrefsStore::HasKey("score0x243"));
  EXPECT_FALSE(Engine::PrefsStore::HasKey("TOLMMainVolume"));
}

using MapMusicTest = MapFixture;

TEST_F(MapMusicTest, TheMenuAndTheMapItemsPlayTheLoopTheirDrawPicks) {
  using TOLM::Audio::AudioController;
  using TOLM::Audio::StreamGroup;
  // Plays through `play` with each seed until every loop came up; checks how each plays.
  const auto check = [](const std::function<void()>& play) {
    std::set<std::string> heard;
    // Seeds are tried from 1 up to 59 at most, stopping once three different loops have been
    // heard.
    for (std::uint64_t seed = 1; heard.size() < 3 && seed < 60; ++seed) {
      // Clears the loop left by the previous seed, so that the one found below was started by this
      // call.
      AudioController::Release(StreamGroup::MUSIC);
      Engine::Random::Seed(seed);
      const std::string loop = MusicLoop::ForDraw(Engine::Random::Range(0.0f, 3.0f));
      // The draw above used up a random number. Seeding again makes play() draw the same one,
      // provided its choice of loop is the first draw it makes.
      Engine::Random::Seed(seed);
      play();
      const auto music = AudioController::GetGroup(StreamGroup::MUSIC).GetPlaying(loop);
      ASSERT_TRUE(music) << loop << " with seed " << seed;
      EXPECT_EQ(music->Loops(), -1);
      EXPECT_FLOAT_EQ(music->Stream()->VolumeSelf(), 1);
      heard.insert(loop);
    }
    EXPECT_EQ(heard.size(), 3u);
  };
  auto* menu = Engine::World::Current().FindComponent<MainMenuController>();
  ASSERT_TRUE(menu);
  check([menu] { menu->PlayMusic(); });
  OpenMap();
  check([this] { Item(GameScenes::RUNNING).PlayMusic(); });
}

TEST_F(MapMusicTest, TheMapKeepsTheMenusLoopAndStartsOneWhenNoneIsPlaying) {
  // Returns the name of a loop that is playing in the music group, or an empty string when none of
  // the three is.
  const auto playing = [] {
    std::string found;
    for (const char* loop : {"Loop 4 song", "Loop 6 song", "Loop 25 song"})
      if (TOLM::Audio::AudioController::IsSoundPlaying(loop, TOLM::Audio::StreamGroup::MUSIC))
        found = loop;
    return found;
  };
  const std::string menu_loop = playing();
  ASSERT_NE(menu_loop, "");
  OpenMap();
  EXPECT_EQ(playing(), menu_loop);
  TOLM::Audio::AudioController::Release(TOLM::Audio::StreamGroup::MUSIC);
  ASSERT_EQ(playing(), "");
  // Opens the map a second time, now in silence, so it has to start a loop itself. Which one is
  // left to chance, so only its presence is checked.
  OpenMap();
  EXPECT_NE(playing(), "");
}

}  // namespace
