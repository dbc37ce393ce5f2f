/*
 * Checks how the map turns presses, drags, arrows and stored progress into a centred item or an
 * opened level. The rule tests call MapSlide's static functions directly, while the others drive
 * the booted game with pointer input. Progress is set before OpenMap(), so that the map comes up
 * with it. Tests wait for a slide to end before the next independent input, because an arrow tap
 * during a slide is ignored. Switching() and Target() then show which scene change the loader
 * accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "game/map/CutSceneItem.h"
#include "game/map/MapItemsController.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"
#include "tests/game/map/MapFixture.h"

namespace {

using Engine::Vector2;

// Below the strip, clear of the arrows, the dots and the counter.
constexpr Vector2 kEmptySpot{640, 40};

// The tap limit is inclusive: 12 frames at 1/60 give exactly 0.2 and pass, while 13 give about
// 0.217 and fail. A swipe lies strictly between 0.4 and 7 units in either direction, so both
// bounds themselves are refused.
TEST(MapSlideRules, TapsLastAFifthOfASecondAndSwipesMoveMoreThanAnItemsGap) {
  EXPECT_TRUE(MapSlide::IsTap(0.2));
  EXPECT_TRUE(MapSlide::IsTap(12 / 60.0));
  EXPECT_FALSE(MapSlide::IsTap(0.21));
  EXPECT_FALSE(MapSlide::IsTap(13 / 60.0));
  const struct {
    float moved;
    bool swipe;
  } moves[] = {{0.4f, false}, {-0.4f, false}, {0.41f, true},  {-0.41f, true},
               {6.99f, true}, {7.0f, false},  {-7.0f, false}, {0, false}};
  for (const auto& m : moves) EXPECT_EQ(MapSlide::IsSwipe(m.moved), m.swipe) << m.moved;
}

// With items at 0, 4 and 8 the midpoints are 2 and 6, and a camera exactly on one goes to the
// lower index. Cameras beyond the ends, such as -5 and 100, get the first and last item.
TEST(MapSlideRules, NearestItemPrefersTheLowerIndexOnATie) {
  const std::vector<float> positions{0, 4, 8};
  const struct {
    float camera;
    int nearest;
  } cases[] = {{-5, 0}, {2, 0}, {2.01f, 1}, {6, 1}, {6.01f, 2}, {100, 2}};
  for (const auto& c : cases) EXPECT_EQ(MapSlide::NearestItem(positions, c.camera), c.nearest);
}

class MapTest : public MapFixture {
 protected:
  void RunUntilSlideEnds() {
    ASSERT_TRUE(harness.RunUntil([&] { return Slide().IsPossibleSlide(); }));
  }
  // Changes x alone, so the camera keeps its height and depth and screen positions stay
  // comparable.
  void SetCameraX(float x) {
    Engine::Transform& camera = Engine::Camera::Main()->GetTransform();
    const Engine::Vector3 at = camera.Position();
    camera.SetPosition({x, at.y, at.z});
  }
  // Corners 0 and 2 are diagonal opposites, so their average is the middle of the button.
  static Vector2 CentreOf(const Engine::Ref<Engine::Button>& button) {
    Vector2 corners[4];
    Engine::RectTransform::Of(*button)->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  static bool Switching() { return TOLM::SceneLoader::IsLoadingLevel(); }
  static std::string Target() { return TOLM::SceneLoader::GetTargetSceneName(); }
  static AppData& Progress() { return AppData::GetInstance(); }
};

TEST_F(MapTest, AReleaseAFifthOfASecondAfterThePressIsATapAndLaterItIsADrag) {
  OpenMap();  // a fresh start centres the first story scene, which needs no stars
  // Held for 13 frames, about 0.217 seconds, the press is a drag. This case has to come first,
  // because the 12-frame tap below starts leaving the map.
  Hold(OnScreen(GameScenes::FIRST_CUT_SCENE), 13);
  EXPECT_FALSE(Switching());
  EXPECT_FALSE(Slide().GameIsChosen());
  // The release of a drag sends the map to the nearest item, and that slide has to finish before
  // the next press.
  RunUntilSlideEnds();
  Hold(OnScreen(GameScenes::FIRST_CUT_SCENE), 12);
  EXPECT_TRUE(Switching());
  EXPECT_EQ(Target(), "FirstCutScene");
  EXPECT_TRUE(Slide().GameIsChosen());
}

TEST_F(MapTest, ADragCentresTheNearestItemUnlessItIsASwipe) {
  OpenMap();
  // Camera places that make the moves exact in floating point.
  const struct {
    int centred;
    float from;
    float moved;
    int expected;
  } drags[] = {
      {0, 0, 0.4f, 0},   // exactly 0.4: not a swipe, and item 0 is nearest
      {0, 0, 0.5f, 1},   // a swipe to the next item
      {0, 0, -1, 0},     // a swipe past the first item stays there
      {4, 16, -7, 2},    // exactly 7: not a swipe, and item 2 is nearest
      {4, 16, -6.5f, 3}  // a swipe back by one item
  };
  for (const auto& d : drags) {
    Slide().ChooseMapItemInstantly(d.centred);
    RunUntilSlideEnds();
    SetCameraX(d.from);
    // The finger stays still and the camera is moved by hand instead, which gives the distance
    // exactly. The first frame lets the press register at the starting x, before the camera is
    // displaced.
    harness.PointerDown(kEmptySpot);
    harness.RunFrames(1);
    SetCameraX(d.from + d.moved);
    // 20 frames are about 0.33 seconds, well over the tap limit, so the release is judged as a
    // drag. In the last row the camera ends at 16 - 6.5 = 9.5, and the swipe still moves just one
    // item, from 4 to 3.
    harness.RunFrames(20);
    harness.PointerUp(kEmptySpot);
    harness.RunFrames(1);
    RunUntilSlideEnds();
    EXPECT_EQ(Slide().CurrentMapItemChosen(), d.expected) << d.centred << " moved " << d.moved;
    EXPECT_FLOAT_EQ(CameraX(), CentredX(static_cast<GameScenes>(d.expected)));
  }
}

TEST_F(MapTest, DraggingTheFingerLeftSlidesTheMapToTheNextItem) {
  OpenMap();
  harness.PointerDown({900, 40});
  // The loop makes 17 moves, the first of them on the spot, so the finger travels 480 pixels in
  // about 0.28 seconds. At the 0.25 units a frame that kStep works out below, 16 real moves make 4
  // units, inside the swipe range.
  for (int x = 900; x >= 420; x -= 30) {
    Engine::Input::PointerMove(static_cast<float>(x), 40);
    harness.RunFrames(1);
  }
  harness.PointerUp({420, 40});
  harness.RunFrames(1);
  RunUntilSlideEnds();
  EXPECT_EQ(Slide().CurrentMapItemChosen(), 1);
  EXPECT_FLOAT_EQ(CameraX(), CentredX(GameScenes::RUNNING));
}

// Past the first item's place the camera does not go left, past the last's it does not go
// right, by more than the frame that reached it; the drag back is free again.
TEST_F(MapTest, DragsStopAtBothEndsOfTheStrip) {
  OpenMap();
  // 30 * 0.5 / 60 = 0.25 units of camera travel a frame, which is also the overshoot allowed at
  // either end.
  constexpr float kStep = 30 * 0.5f / 60;  // 30 pixels a frame, half a unit each, at 1/60
  const struct {
    int centred;
    float finger;  // pixels a frame; to the right pulls the camera left
  } ends[] = {{0, 30}, {10, -30}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.centred);
    Slide().ChooseMapItemInstantly(end.centred);
    RunUntilSlideEnds();
    // The limit is the item's recorded x without the camera offset that centring subtracts, so the
    // camera may start on either side of it.
    const float limit =
        MapItemsController::GetInstance()->GetMapItemPosition(end.centred == 0 ? 0 : 10);
    float x = 640;
    harness.PointerDown({x, 40});
    harness.RunFrames(1);
    const float start = CameraX();
    float furthest = start;
    // Unchecked, 40 frames at 0.25 would carry the camera 10 units; the furthest point it reaches
    // is kept, not just the last one.
    for (int frame = 0; frame < 40; ++frame) {
      x += end.finger;
      Engine::Input::PointerMove(x, 40);
      harness.RunFrames(1);
      furthest = end.finger > 0 ? std::min(furthest, CameraX()) : std::max(furthest, CameraX());
    }
    // If centring already put the camera beyond the limit, the start is the bound instead; in both
    // cases one frame's step is tolerated.
    if (end.finger > 0)
      EXPECT_GE(furthest, std::min(start, limit) - kStep);
    else
      EXPECT_LE(furthest, std::max(start, limit) + kStep);
    const float held = CameraX();
    // Ten frames back should move the camera 10 * 0.25 = 2.5 units at once. If the finger's extra
    // travel past the end were saved up, the camera would lag behind and fall short of that.
    for (int frame = 0; frame < 10; ++frame) {
      x -= end.finger;
      Engine::Input::PointerMove(x, 40);
      harness.RunFrames(1);
    }
    EXPECT_NEAR(std::abs(CameraX() - held), 10 * kStep, 0.05f) << "the way back is open";
    harness.PointerUp({x, 40});
    harness.RunFrames(1);
    RunUntilSlideEnds();
  }
}

TEST_F(MapTest, LocksAndStarsFollowTheStoredProgress) {
  // 2100 is the exact price of one level in the table, so it shows that a threshold opens when it
  // is met, not only when it is passed.
  Progress().IncreaseBurntKkal(2100);
  Progress().SetStars(GameScenes::RUNNING, 3);
  Progress().SetStars(GameScenes::EXERSIZE_BIKE, 5);
  OpenMap();
  const auto* strip = MapItemsController::GetInstance();
  const struct {
    GameScenes level;
    int stars;
    const char* lock;  // the blocker's label; none when open
  } items[] = {
      {GameScenes::RUNNING, 3, nullptr},       {GameScenes::JUMPING_ROPES, 0, nullptr},
      {GameScenes::EXERSIZE_BIKE, 5, nullptr},  // 2100 opens it exactly
      {GameScenes::WEIGHT_LIFTING, 0, "2800"}, {GameScenes::OBSTACLES_RUNNING, 0, "5600"},
      {GameScenes::BONUS_GAME, 0, nullptr},  // always open
  };
  for (const auto& item : items) {
    int shown = 0;
    for (const auto& star : Item(item.level).Stars()) shown += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, item.stars) << static_cast<int>(item.level);
    // Blockers are indexed by the level's enum value, so the strip's order and GameScenes have to
    // agree.
    const auto& blocker = strip->blockingScenes[static_cast<std::size_t>(item.level)];
    EXPECT_EQ(blocker->ActiveSelf(), item.lock != nullptr) << static_cast<int>(item.level);
    // An open level shows no blocker, so there is no price label to compare.
    if (!item.lock) continue;
    EXPECT_EQ(blocker->GetTransform().GetChild(1)->Owner().GetComponent<Engine::TextLabel>()->text,
              item.lock);
  }
}

TEST_F(MapTest, StoryScenesOpenByTheStarsEarnedInTheGames) {
  Progress().SetStars(GameScenes::RUNNING, 5);
  Progress().SetStars(GameScenes::JUMPING_ROPES, 4);
  // Only 5 + 4 = 9 stars may count below; with these five included the label would read 14/40.
  Progress().SetStars(GameScenes::SECOND_CUT_SCENE, 5);  // the story scenes' own stars never count
  OpenMap();
  const auto& first = dynamic_cast<CutSceneItem&>(Item(GameScenes::FIRST_CUT_SCENE));
  const auto& second = dynamic_cast<CutSceneItem&>(Item(GameScenes::SECOND_CUT_SCENE));
  EXPECT_TRUE(first.ItemOpened());
  EXPECT_FALSE(first.sceneBlocker->ActiveSelf());
  EXPECT_FALSE(second.ItemOpened());
  ASSERT_TRUE(second.sceneBlocker->ActiveSelf());
  EXPECT_EQ(second.sceneBlocker->GetTransform()
                .GetChild(0)
                ->Owner()
                .GetComponent<Engine::TextLabel>()
                ->text,
            "9/40");
}

TEST_F(MapTest, TheMapCentresTheLevelAfterTheOneJustPlayed) {
  const struct {
    GameScenes played;
    int centred;
  } visits[] = {
      {GameScenes::WEIGHT_LIFTING, 4},  // the first visit centres the level itself
      {GameScenes::WEIGHT_LIFTING, 5},
      {GameScenes::BONUS_GAME, 10},
      {GameScenes::SECOND_CUT_SCENE, 0},
  };
  // State carries over from row to row: the same level is centred itself on the first visit and
  // gives way to the next one, 5, on the second. The rows must therefore keep their order. The
  // last one returns to item 0.
  for (const auto& visit : visits) {
    Progress().SetCurrentGameScene(visit.played);
    OpenMap();
    EXPECT_EQ(Slide().CurrentMapItemChosen(), visit.centred) << static_cast<int>(visit.played);
    EXPECT_FLOAT_EQ(CameraX(), CentredX(static_cast<GameScenes>(visit.centred)));
  }
}

TEST_F(MapTest, ATapOnAnotherOpenItemSlidesToItAndOpensItHalfASecondLater) {
  Progress().IncreaseBurntKkal(2800);
  Progress().SetCurrentGameScene(GameScenes::EXERSIZE_BIKE);
  OpenMap();
  harness.Tap(OnScreen(GameScenes::WEIGHT_LIFTING));
  EXPECT_TRUE(Slide().GameIsChosen());
  EXPECT_EQ(Slide().CurrentMapItemChosen(), 4);
  // 28 frames fall just short of the half-second delay and two more reach it. Until then neither
  // the loader nor the stored level may change, although the item already counts as chosen.
  harness.RunFrames(28);
  EXPECT_FALSE(Switching());
  EXPECT_EQ(Progress().GetCurrentGameScene(), GameScenes::EXERSIZE_BIKE);
  harness.RunFrames(2);
  EXPECT_TRUE(Switching());
  EXPECT_EQ(Target(), "WeightLiftingScene");
  EXPECT_EQ(Progress().GetCurrentGameScene(), GameScenes::WEIGHT_LIFTING);
  EXPECT_FLOAT_EQ(CameraX(), CentredX(GameScenes::WEIGHT_LIFTING));
}

TEST_F(MapTest, ATapOnALockedItemDoesNothingAndTheMapStaysUsable) {
  OpenMap();
  // Centring the locked item first makes the tap a direct one, with no slide involved.
  Slide().ChooseMapItemInstantly(3);
  RunUntilSlideEnds();
  harness.Tap(OnScreen(GameScenes::EXERSIZE_BIKE));
  // 40 frames outlast the half-second delay, so an opening that was only postponed would be
  // noticed too.
  harness.RunFrames(40);
  EXPECT_FALSE(Switching());
  EXPECT_FALSE(Slide().GameIsChosen());
  // The arrow has to work afterwards, which shows that the refused tap did not leave the map
  // waiting for a level.
  harness.Tap(CentreOf(Slide().scrollRight));
  RunUntilSlideEnds();
  EXPECT_EQ(Slide().CurrentMapItemChosen(), 4);
}

// Mended: the level being played was stored before the loader could refuse the switch, and a
// direct tap on the centred item left the map open to a second tap, whose delayed open then
// re-pointed the level (the end panel stored the stars under the wrong level).
TEST_F(MapTest, TheLevelIsStoredOnlyWhenTheLoaderTakesTheSwitch) {
  Progress().IncreaseBurntKkal(2800);
  OpenMap();
  // Keeps the loader busy with another scene, so the click on an unlocked level is turned down and
  // OnClick() returns false. The stored level then stays at the fresh start's first story scene.
  ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MainMenu));
  EXPECT_FALSE(Item(GameScenes::WEIGHT_LIFTING).OnClick());
  EXPECT_EQ(Progress().GetCurrentGameScene(), GameScenes::FIRST_CUT_SCENE);
  EXPECT_EQ(Target(), "MainMenu");
}

TEST_F(MapTest, ASecondTapDuringTheFadeCannotRepointTheLevel) {
  Progress().IncreaseBurntKkal(2800);
  Progress().SetCurrentGameScene(GameScenes::EXERSIZE_BIKE);
  OpenMap();
  // This item is already centred, so the tap starts the switch without the slide and delay that
  // other items need.
  harness.Tap(OnScreen(GameScenes::EXERSIZE_BIKE));
  ASSERT_TRUE(Switching());
  EXPECT_TRUE(Slide().GameIsChosen());
  harness.Tap(OnScreen(GameScenes::WEIGHT_LIFTING));
  // A full second covers the half-second delay after which a tap on the neighbouring item would
  // otherwise store its own level.
  harness.RunFrames(60);
  EXPECT_EQ(Progress().GetCurrentGameScene(), GameScenes::EXERSIZE_BIKE);
}

TEST_F(MapTest, ADelayedOpenThatTheLoaderRefusesFreesTheMap) {
  Progress().IncreaseBurntKkal(2800);
  Progress().SetCurrentGameScene(GameScenes::EXERSIZE_BIKE);
  OpenMap();
  harness.Tap(OnScreen(GameScenes::WEIGHT_LIFTING));
  // The loader is claimed while the tapped level is still waiting for its delay. When the 30
  // frames are over, its attempt is refused and the map has to release the choice.
  ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MainMenu));
  harness.RunFrames(30);
  EXPECT_FALSE(Slide().GameIsChosen());
  EXPECT_EQ(Progress().GetCurrentGameScene(), GameScenes::EXERSIZE_BIKE);
  EXPECT_EQ(Target(), "MainMenu");
}

TEST_F(MapTest, InTwoPlusModeTheArrowsFollowTheCentredItem) {
  Progress().SetIsGameFivePlus(false);
  OpenMap();
  MapSlide& slide = Slide();
  EXPECT_FALSE(slide.scrollLeft->Interactable());
  harness.Tap(CentreOf(slide.scrollRight));
  RunUntilSlideEnds();
  EXPECT_EQ(slide.CurrentMapItemChosen(), 1);
  EXPECT_TRUE(slide.scrollLeft->Interactable());
  // Jumping to item 9 leaves a single tap on the right arrow to reach 10, the last item, where
  // that arrow must go grey.
  slide.ChooseMapItemInstantly(9);
  RunUntilSlideEnds();
  harness.Tap(CentreOf(slide.scrollRight));
  RunUntilSlideEnds();
  EXPECT_EQ(slide.CurrentMapItemChosen(), 10);
  EXPECT_FALSE(slide.scrollRight->Interactable());
  EXPECT_EQ(slide.dot->GetTransform().Position(), slide.dotsBg[10]->GetTransform().Position());
  slide.ChooseMapItemInstantly(0);  // centring alone sets them again in this mode
  EXPECT_FALSE(slide.scrollLeft->Interactable());
  EXPECT_TRUE(slide.scrollRight->Interactable());
}

TEST_F(MapTest, InFivePlusModeOnlyTheArrowsThemselvesChangeTheArrows) {
  OpenMap();
  MapSlide& slide = Slide();
  slide.ChooseMapItemInstantly(3);
  RunUntilSlideEnds();
  // Centring item 3 from code leaves the left arrow grey as it was at item 0, unlike in two-plus
  // mode.
  EXPECT_FALSE(slide.scrollLeft->Interactable());  // as the map started
  harness.Tap(CentreOf(slide.scrollLeft));
  // A fixed wait is used because no slide should start here; waiting for one to end could return
  // at once and prove nothing.
  harness.RunFrames(30);
  EXPECT_EQ(slide.CurrentMapItemChosen(), 3);
  harness.Tap(CentreOf(slide.scrollRight));
  RunUntilSlideEnds();
  EXPECT_EQ(slide.CurrentMapItemChosen(), 4);
  EXPECT_TRUE(slide.scrollLeft->Interactable());
  EXPECT_EQ(slide.dot->GetTransform().Position(), slide.dotsBg[4]->GetTransform().Position());
}

TEST_F(MapTest, AnArrowTapDuringASlideIsIgnored) {
  OpenMap();
  harness.Tap(CentreOf(Slide().scrollRight));
  // This tap comes while the first one's slide is still running; if it counted, the map would end
  // on item 2 instead of 1.
  harness.Tap(CentreOf(Slide().scrollRight));
  RunUntilSlideEnds();
  EXPECT_EQ(Slide().CurrentMapItemChosen(), 1);
}

// On a 4:3 screen the left arrow covers the edge of the level to its left. Greyed, it takes no
// click, but the press must still not reach the world behind it.
TEST_F(MapTest, AtFourToThreeATapOnTheGreyedLeftArrowNeverOpensTheLevelBehindIt) {
  // The size is set before the map opens, so that the map comes up with the 4:3 layout.
  harness.SetScreenSize(1024, 768);
  // With this much progress the level behind the arrow is unlocked, so a press that got through
  // would really open it.
  Progress().IncreaseBurntKkal(2800);
  OpenMap();
  MapSlide& slide = Slide();
  slide.ChooseMapItemInstantly(3);
  RunUntilSlideEnds();
  ASSERT_FALSE(slide.scrollLeft->Interactable());
  Vector2 corners[4];
  Engine::RectTransform::Of(*slide.scrollLeft)->GetWorldCorners(corners);
  Vector2 over_item;
  bool found = false;
  // Searches the arrow's rectangle in steps of 4 pixels, 2 pixels in from the edge, for a point
  // whose ray hits the neighbouring level. Such a point lies over both the arrow and the item, so
  // the tap tests which of them receives the press.
  for (float x = corners[0].x + 2; x < corners[2].x - 2 && !found; x += 4)
    for (float y = corners[0].y + 2; y < corners[2].y - 2 && !found; y += 4) {
      const auto hit = Engine::Physics::Raycast(Engine::Camera::Main()->ScreenPointToRay({x, y}));
      const MapItem* item = hit ? hit->collider->Owner().GetComponent<MapItem>() : nullptr;
      if (item && item->sceneType == GameScenes::JUMPING_ROPES) {
        over_item = {x, y};
        found = true;
      }
    }
  ASSERT_TRUE(found) << "the arrow no longer covers the level to its left";
  harness.Tap(over_item);
  // One second is more than the half-second delay of a tapped neighbour, so a late opening would
  // be caught as well.
  harness.RunFrames(60);
  EXPECT_FALSE(slide.GameIsChosen());
  EXPECT_FALSE(Switching());
  EXPECT_EQ(slide.CurrentMapItemChosen(), 3);
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
}

}  // namespace
