/*
 * Checks that a damaged rig file costs only its damaged nodes, not the whole figure. Each test
 * works on its own copy of the assets, overwrites JSON records in it and then builds from them:
 * the first test calls CharacterRig::Build directly, the second starts the whole game and runs it
 * up to the main menu. The outcome is read from the direct children of the rig's root and from the
 * warnings the harness logged. Records have to be written before the build that reads them.
 */
#include "game/common/CharacterRig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameSetup.h"
#include "game/autoplay/SceneWatch.h"
#include "game/menu/GoToSceneMenu.h"
#include "game/progress/AppData.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// One node of each kind of damage, between two good ones.
constexpr const char* kDamagedRig = R"({"nodes": [
  {"name": "body", "position": [0, 1], "sprite": "Characters/Flumo/body", "order": 3},
  {"name": "head", "sprite": "Characters/Flumo/head"},
  {"name": "arm_left", "position": "left"},
  {"name": "arm_right", "position": [0.5]},
  {"name": "leg_left", "position": [1e300, 0]},
  7,
  {"name": 5, "position": [0, 0], "order": 99999999999, "visible": "yes", "sprite": ["x"]},
  {"name": "eyes", "position": [0.1, 2], "visible": false, "sprite": "Characters/Flumo/eye"}
]})";

// The shipped assets copied into the test's data folder, with damaged records written over.
class DamagedAssets {
 public:
  // The copy comes first because Root() still names the source folder at that point. The sprite
  // library is cleared after the switch so that sprites loaded from the former root are not
  // reused.
  explicit DamagedAssets(const Testing::Harness& harness) : root_(harness.DataDir() / "assets") {
    fs::copy(Engine::Resources::Root(), root_, fs::copy_options::recursive);
    Engine::Resources::SetRoot(root_);
    Engine::SpriteLibrary::Clear();
  }
  // The asset root and the sprite library outlive a test, so both are put back here; otherwise the
  // next test would go on reading this test's copy.
  ~DamagedAssets() {
    Engine::Resources::Reset();
    Engine::SpriteLibrary::Clear();
  }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // method returns. The folder must already exist, since ofstream creates files only.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root_ / relative, std::ios::trunc) << text;
  }

 private:
  fs::path root_;
};

class CharacterRigTest : public ::testing::Test {
 protected:
  // This body runs before the members are destroyed, so the app data goes while the harness still
  // exists.
  ~CharacterRigTest() override { AppData::ResetInstance(); }

  // Searches the direct children only and returns the first with that name. Null means the part
  // was not built, which the tests also use to prove that a node was skipped.
  const Engine::Transform* Part(const Engine::SceneObject& rig, const std::string& name) const {
    const Engine::Transform& root = rig.GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i)
      if (root.GetChild(i)->Owner().Name() == name) return root.GetChild(i);
    return nullptr;
  }

  Testing::Harness harness;
  // Must stay below harness: its initializer reads the harness's data folder, and the reverse
  // order of destruction restores the asset root before the harness goes.
  DamagedAssets assets{harness};
};

TEST_F(CharacterRigTest, DamagedNodesAreSkippedWithTheirFileAndTheRestIsBuilt) {
  assets.Write("Sprites/Characters/Flumo/rig.json", kDamagedRig);
  // Empties the log so that the exact count at the end covers only what Build logs.
  harness.Log().Clear();
  Engine::SceneObject& flumo = CharacterRig::Build("Flumo", nullptr, 10);

  // Of the eight entries, head, arm_left, arm_right, leg_left and the bare 7 are dropped, which
  // leaves indexes 0, 6 and 7.
  EXPECT_EQ(flumo.GetTransform().ChildCount(), 3) << "body, the nameless part and eyes";
  const Engine::Transform* body = Part(flumo, "body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->LocalPosition(), (Engine::Vector3{0, 1, 0}));
  // The node's own order is added to the base order given to Build: 3 + 10 = 13.
  EXPECT_EQ(body->Owner().GetComponent<Engine::SpriteRenderer>()->order, 13);
  const Engine::Transform* eyes = Part(flumo, "eyes");
  ASSERT_TRUE(eyes);
  EXPECT_FALSE(eyes->Owner().ActiveSelf());
  const Engine::Transform* nameless = Part(flumo, "part");
  ASSERT_TRUE(nameless) << "a wrong name keeps the default";
  EXPECT_TRUE(nameless->Owner().ActiveSelf());
  // The order 99999999999 does not fit a 32-bit int, so the node falls back to 0 and only the base
  // 10 remains.
  EXPECT_EQ(nameless->Owner().GetComponent<Engine::SpriteRenderer>()->order, 10);

  const std::string file = "Sprites/Characters/Flumo/rig.json: ";
  // The index counts every entry of the list from 0, skipped ones included, so the bare 7 is
  // nodes[5]. One node can log several lines: arm_left gets one for the wrong type and one for
  // being skipped.
  for (const std::string line : {
           "nodes[1]: part 'head' skipped: no \"position\" [x, y]",
           "nodes[2].position: is string, not a list of matching values; default kept",
           "nodes[2]: part 'arm_left' skipped: no \"position\" [x, y]",
           "nodes[3]: part 'arm_right' skipped: no \"position\" [x, y]",
           "nodes[4].position: is array, not a list of matching values; default kept",
           "nodes[5]: is number, not an object",
           "nodes[6].name: is number, not a string; default kept",
           "nodes[6].order: is number, not an integer in range; default kept",
           "nodes[6].visible: is string, not a bool; default kept",
           "nodes[6].sprite: is array, not a string; default kept",
       })
    EXPECT_TRUE(harness.Log().Contains(Engine::LogType::Warning, file + line)) << line;
  // Ten lines are named above and the eleventh is only counted, so an added or lost warning fails
  // here even when the named ones are all present.
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Warning), 11u);
}

// The damage that once left the start without a main menu: the menu, its buttons and the rest
// of Flumo are still there.
TEST_F(CharacterRigTest, TheMainMenuIsBuiltAroundADamagedRigAndPivots) {
  assets.Write("Sprites/Characters/Flumo/rig.json", kDamagedRig);
  assets.Write("Sprites/pivots.json",
               R"({"Characters/Flumo/body": "bottom", "Characters/Flumo/eye": [0.5]})");
  // Both records have to be in place before the game starts, since the menu is built from them.
  SetUpGame(harness.GetRuntime());
  harness.Start();
  ASSERT_TRUE(harness.RunUntil([] { return SceneWatch::SettledIn("MainMenu"); }));

  EXPECT_TRUE(Engine::World::Current().FindComponent<GoToSceneMenu>());
  const Engine::SceneObject* flumo = Engine::World::Current().FindObject("Flumo");
  ASSERT_TRUE(flumo);
  EXPECT_TRUE(Part(*flumo, "body"));
  EXPECT_TRUE(Part(*flumo, "eyes"));
  // A missing head proves that the damaged record was the one read, not the shipped rig.
  EXPECT_FALSE(Part(*flumo, "head"));
  // The two pivots fail in different ways: a string is the wrong type altogether, while [0.5] is a
  // list that is one number short, so each has its own message.
  EXPECT_TRUE(harness.Log().Contains(
      Engine::LogType::Warning,
      "Sprites/pivots.json: Characters/Flumo/body: is string, not a list of matching values; "
      "default kept"));
  EXPECT_TRUE(harness.Log().Contains(
      Engine::LogType::Warning,
      "Sprites/pivots.json: Characters/Flumo/eye: is not [x, y]; the centre is used"));
}

}  // namespace
