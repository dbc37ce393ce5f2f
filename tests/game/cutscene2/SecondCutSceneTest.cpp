#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cutscene2/SecCutSceneHero.h"
#include "game/cutscene2/SecondCutSceneEventHolder.h"
#include "game/shell/TrainerController.h"
#include "scenes/SceneLoader.h"
#include "tests/game/cutscene2/StoryRun.h"
#include "ui/PauseManager.h"

namespace {

constexpr const char* kTrophy = "SecondCutScene/photo_trophy";

std::string Belly() {
  return StoryRun::SpriteOf(StoryRun::Story().bellySpriteRenderer->Owner());
}

std::string Head() {
  return StoryRun::SpriteOf(StoryRun::Story().headSpriteRenderer->Owner());
}

void ExpectNoErrors(Testing::Harness& harness) {
  for (const Engine::LogCapture::Entry& line : harness.Log().Entries())
    if (line.type == Engine::LogType::Error || line.type == Engine::LogType::Exception)
      ADD_FAILURE() << "logged: " << line.message;
}

float WorldX() {
  return StoryRun::Find("World").GetTransform().Position().x;
}

// The switch to the map has begun (or is already done).
bool Leaving(Testing::Harness& harness) {
  return TOLM::SceneLoader::IsLoadingLevel() || harness.ActiveSceneName() == "MapScene";
}

// A turned page stands at -180 degrees about y, however the angle is written.
bool Turned(float degrees) {
  return std::fabs(std::fabs(degrees) - 180) < 0.01f;
}

// The whole story as a child sees it: the run with the two belly stages and the new head, the
// jump onto the ledge, the photo in the album, and the map at the end.
TEST(SecondCutSceneTest, PlaysFromTheRunToTheMapWithoutAnError) {
  StoryRun run;
  run.Start();
  const float start_y = StoryRun::FlumoY();
  run.RunSeconds(2.9);
  EXPECT_EQ(Belly(), "Characters/Flumo/belly");
  EXPECT_EQ(Head(), "Characters/Flumo/head");
  EXPECT_NEAR(WorldX(), -4 * 2.9f, 0.1f) << "the world scrolls at 4 units a second";
  run.RunSeconds(0.2);
  EXPECT_EQ(Belly(), "Characters/Flumo/belly_slim1");
  EXPECT_EQ(Head(), "Characters/Flumo/head_fit");
  run.RunSeconds(1);
  EXPECT_EQ(Belly(), "Characters/Flumo/belly_slim2");

  ASSERT_TRUE(run.harness.RunUntil([] { return !StoryRun::Find("World").ActiveSelf(); }, 600));
  EXPECT_NEAR(StoryRun::FlumoY(), start_y + SecCutSceneHero::LANDING_DROP, 0.1f);
  const float feet =
      StoryRun::Find("Ledge").GetTransform().Position().x - StoryRun::Story().landingOffset;
  EXPECT_NEAR(feet, StoryRun::Find("Flumo").GetTransform().Position().x, 0.3f)
      << "the ledge has come to be under him";
  EXPECT_TRUE(StoryRun::Find("PhotoAlbum").ActiveSelf());
  EXPECT_TRUE(StoryRun::Find("Frame").ActiveSelf());
  run.RunSeconds(0.6);
  EXPECT_EQ(StoryRun::Find("Frame").GetComponent<Engine::SpriteRenderer>()->color.a, 1);

  EXPECT_TRUE(
      run.harness.RunUntil([&] { return run.harness.ActiveSceneName() == "MapScene"; }, 15 * 60));
  ExpectNoErrors(run.harness);
}

// A line that waits behind speech (-1) or behind the whistle (0) does not hold the jump back.
TEST(SecondCutSceneTest, FlumoJumpsAtOnceWhenTheTrainersLineCannotStartNow) {
  struct Case {
    const char* name;
    std::function<void()> trainer;
    bool at_once;
  };
  const std::vector<Case> cases{
      {"talking", [] { TrainerController::GetInstance()->Say("hp-11", false); }, true},
      {"whistling", [] { TrainerController::GetInstance()->ForceWhistle(); }, true},
      {"free", [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoryRun run;
    run.Start(c.trainer);
    run.harness.RunFrames(2);
    EXPECT_EQ(StoryRun::Jumping(), c.at_once);
    run.RunSeconds(1);
    EXPECT_EQ(!StoryRun::Find("World").ActiveSelf(), c.at_once) << "landed within a second";
  }
}

// Four pages: page 1 (with Flumo's photo) and page 2 turn, the map is asked for 1.3 s after
// page 2 starts turning, and the last page never turns. Page 1 shows its new photo only once
// it is turning.
TEST(SecondCutSceneTest, WithFourPagesOnlyPagesOneAndTwoTurnAndTheMapFollowsPageTwo) {
  StoryRun run;
  run.Start();
  ASSERT_EQ(StoryRun::Story().pages.size(), 4u);
  ASSERT_TRUE(run.harness.RunUntil([] { return StoryRun::PageTurn(1) != 0; }, 20 * 60));
  EXPECT_FALSE(StoryRun::Photo(1).ActiveSelf());
  EXPECT_TRUE(StoryRun::Find("Flumo").ActiveInHierarchy());
  EXPECT_FALSE(StoryRun::Story().MapSwitchScheduled());
  run.RunSeconds(0.5);
  EXPECT_TRUE(StoryRun::Photo(1).ActiveSelf());
  EXPECT_EQ(StoryRun::SpriteOf(StoryRun::Photo(1)), kTrophy);
  EXPECT_FALSE(StoryRun::Find("Flumo").ActiveInHierarchy());

  const int page_order = StoryRun::Page(2).GetComponent<Engine::SpriteRenderer>()->order;
  ASSERT_TRUE(run.harness.RunUntil([] { return StoryRun::PageTurn(2) != 0; }, 3 * 60));
  EXPECT_TRUE(Turned(StoryRun::PageTurn(1)));
  EXPECT_TRUE(StoryRun::Story().MapSwitchScheduled());
  EXPECT_EQ(StoryRun::Page(2).GetComponent<Engine::SpriteRenderer>()->order,
            page_order + SecondCutSceneEventHolder::TURNED_PAGE_RAISE)
      << "a turned page 2 lies over page 1";
  run.RunSeconds(0.5);
  EXPECT_FALSE(StoryRun::Photo(2).ActiveSelf()) << "its back has no photo";
  run.RunSeconds(0.7);
  EXPECT_FALSE(Leaving(run.harness));
  EXPECT_TRUE(run.harness.RunUntil([&] { return Leaving(run.harness); }, 12))
      << "1.3 s after page 2 started turning";

  float last_page_turn = 0;
  EXPECT_TRUE(run.harness.RunUntil(
      [&] {
        if (SecondCutSceneEventHolder::GetInstance())
          last_page_turn = std::max(last_page_turn, std::fabs(StoryRun::PageTurn(3)));
        return run.harness.ActiveSceneName() == "MapScene";
      },
      10 * 60));
  EXPECT_EQ(last_page_turn, 0);
}

// A paused game freezes the story: the scrolling world and the belly's timer while running, the
// jump in mid-air, and a page in mid-turn; each goes on after the pause.
TEST(SecondCutSceneTest, APauseFreezesTheRunTheJumpAndThePages) {
  StoryRun run;
  run.Start();
  run.RunSeconds(2.5);
  const auto frozen = [&](const char* what, const std::function<float()>& read) {
    SCOPED_TRACE(what);
    TOLM::PauseManager::SetPause(true);
    const float before = read();
    run.RunSeconds(3);
    EXPECT_EQ(read(), before);
    TOLM::PauseManager::SetPause(false);
    run.harness.RunFrames(2);
    EXPECT_NE(read(), before);
  };
  frozen("the world", WorldX);
  EXPECT_EQ(Belly(), "Characters/Flumo/belly") << "the belly waits out the pause too";

  ASSERT_TRUE(run.harness.RunUntil([] { return StoryRun::Jumping(); }, 10 * 60));
  run.harness.RunFrames(5);
  frozen("the jump", StoryRun::FlumoY);

  ASSERT_TRUE(run.harness.RunUntil([] { return StoryRun::PageTurn(1) != 0; }, 10 * 60));
  frozen("the page", [] { return StoryRun::PageTurn(1); });
  EXPECT_TRUE(
      run.harness.RunUntil([&] { return run.harness.ActiveSceneName() == "MapScene"; }, 15 * 60));
}

// The ending the chain does not use: dark over a second, the camera on the last shot, and the
// map three seconds later.
TEST(SecondCutSceneTest, GoToLastSceneShowsTheLastShotThenTheMap) {
  StoryRun run;
  run.Start();
  StoryRun::Story().GoToLastScene();
  run.RunSeconds(0.9);
  EXPECT_EQ(Engine::Camera::Main()->GetTransform().Position().x, 0);
  run.RunSeconds(0.2);
  const Engine::Vector3 camera = Engine::Camera::Main()->GetTransform().Position();
  EXPECT_EQ(camera.x, StoryRun::Find("LastScene").GetTransform().Position().x);
  EXPECT_EQ(camera.z, -10);
  run.RunSeconds(2.8);
  EXPECT_FALSE(Leaving(run.harness));
  EXPECT_TRUE(run.harness.RunUntil([&] { return Leaving(run.harness); }, 12));
  ExpectNoErrors(run.harness);
}

}  // namespace
