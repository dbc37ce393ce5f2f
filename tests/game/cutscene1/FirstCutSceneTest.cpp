/*
 * Plays the first cut scene frame by frame and checks its shots, sounds, banner calls, waits, page
 * turns, scrolling and pauses. A test calls OpenStory first, usually runs on to a shot with
 * RunUntilShot, and then compares what it reads from the scene before and after some frames.
 * Several tests change global state, namely the registered banner lifecycle, the pause and the
 * time scale, and the fixture's destructor restores it.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/SmallBannerAdLifecycle.h"
#include "audio/AudioController.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/cutscene1/MoveBus.h"
#include "game/shell/TrainerController.h"
#include "tests/game/cutscene1/FirstCutSceneFixture.h"
#include "ui/PauseManager.h"

namespace {

using TOLM::ADS::Core::AdPosition;
using TOLM::ADS::Core::AdSize;
using TOLM::Audio::AudioController;
using TOLM::Audio::StreamGroup;
using Shot = EventsHolder::Shot;

// Notes what the story asks of the small banner, and in which shot.
class BannerSpy : public TOLM::ADS::Core::SmallBannerAdLifecycle {
 public:
  struct Call {
    std::optional<bool> visible;
    AdPosition position;
    EventsHolder::Shot shot;
  };
  std::vector<Call> calls;

  // The shot is noted at the moment of the call, so the story's holder must exist whenever this is
  // called. The size is ignored.
  void OverrideSettings(std::optional<bool> visible, AdPosition position, AdSize) override {
    calls.push_back({visible, position, EventsHolder::GetInstance()->CurrentShot()});
  }
};

class FirstCutSceneTest : public FirstCutSceneFixture {
 protected:
  // Runs even when an ASSERT ends the test early. The banner spy is a local of its test and is
  // already destroyed by now, so the registry must not keep its pointer.
  ~FirstCutSceneTest() override {
    TOLM::ADS::Core::BannerLifecycleRegistry::Register(nullptr);
    TOLM::PauseManager::SetPause(false);
    Engine::Time::SetTimeScale(1);
  }

  static bool Playing(const char* clip) {
    return AudioController::IsSoundPlaying(clip, StreamGroup::FX);
  }

  // Gives an empty string when the renderer has no sprite; the object must have a renderer.
  static std::string PhotoSprite(int page) {
    const Engine::SpriteRenderer* photo =
        Find("Photo" + std::to_string(page)).GetComponent<Engine::SpriteRenderer>();
    return photo->sprite ? photo->sprite->name : "";
  }

  static float PageTurn(int page) {
    return Find("Page" + std::to_string(page)).GetTransform().LocalEulerAngles().y;
  }

  // Frames from the start of `from` to the start of the shot after it.
  long FramesOfShot(Shot from) {
    // EXPECT is used because ASSERT needs a function that returns void. If the shot never comes,
    // the loop below ends at once and the result is 0.
    EXPECT_TRUE(RunUntilShot(from));
    long frames = 0;
    // The cap of 3600 frames, a minute, ends the count when the chain is stuck.
    while (Holder().CurrentShot() == from && frames < 3600) {
      harness.RunFrames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(FirstCutSceneTest, EveryShotPlaysInOrderWithItsSoundsAndTheStoryEndsOnTheMap) {
  BannerSpy banner;
  OpenStory();
  // After the start-up, which registers the game's own lifecycle.
  TOLM::ADS::Core::BannerLifecycleRegistry::Register(&banner);
  // Seeded with the opening shot, so back() is valid from the first check and Road is not added
  // twice.
  std::vector<Shot> shots{Holder().CurrentShot()};
  EXPECT_TRUE(Playing("Avtobus"));
  EXPECT_TRUE(MoveBus::moving);
  std::vector<std::string> sounds_wrong;
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        // The order of these checks matters: a changed scene ends the run, while a missing holder
        // in the same scene only means waiting another frame, and Holder() may be used only after
        // both.
        if (harness.ActiveSceneName() != "FirstCutScene") return true;
        if (!EventsHolder::GetInstance()) return false;
        const Shot now = Holder().CurrentShot();
        // Everything below runs once per shot, on the frame where it is first seen, so each sound
        // has to be playing as its shot begins.
        if (now == shots.back()) return false;
        shots.push_back(now);
        if (now == Shot::InsideBus && !Playing("Avtobus2")) sounds_wrong.push_back("inside");
        if (now == Shot::Cottage && !Playing("Avtobus")) sounds_wrong.push_back("cottage");
        if (now == Shot::BusLeaves && !Playing("Dzi smex 2")) sounds_wrong.push_back("laugh");
        if (now == Shot::Door && (Playing("Avtobus") || Playing("Avtobus2")))
          sounds_wrong.push_back("door");
        return false;
      },
      60 * 90))
      << "the story did not end";
  EXPECT_EQ(shots, (std::vector<Shot>{Shot::Road, Shot::InsideBus, Shot::PhotoAlbum, Shot::Cottage,
                                      Shot::BusLeaves, Shot::Door, Shot::OpenedDoor, Shot::House}));
  EXPECT_EQ(sounds_wrong, std::vector<std::string>{});
  ASSERT_TRUE(harness.RunUntil([&] { return harness.ActiveSceneName() == "MapScene"; }, 600));

  // Exactly two requests are expected: the banner is hidden at the door and shown again at the
  // house.
  ASSERT_EQ(banner.calls.size(), 2u);
  EXPECT_EQ(banner.calls[0].visible, false);
  EXPECT_EQ(banner.calls[0].shot, Shot::Door);
  EXPECT_EQ(banner.calls[1].visible, true);
  EXPECT_EQ(banner.calls[1].position, AdPosition::Undefined);
  EXPECT_EQ(banner.calls[1].shot, Shot::House);
  ExpectNoErrors();
}

struct LineCase {
  const char* name;
  Shot before;  // a busy trainer is made busy when this shot starts
  Shot shot;    // whose length hangs on its line
  bool busy;
  long frames;  // at most when busy, at least when free
};

class ShortLineTest : public FirstCutSceneTest, public ::testing::WithParamInterface<LineCase> {};

// A line asked for while the trainer still talks comes back -1: its wait shrinks to nothing and
// the chain goes on at once. With a free trainer the same shot waits for the line.
TEST_P(ShortLineTest, ALineThatCannotStartShortensTheWaitThatDependsOnIt) {
  const LineCase& c = GetParam();
  OpenStory();
  // Starting from the shot before leaves the trainer time to begin hp-6 ahead of the tested line.
  ASSERT_TRUE(RunUntilShot(c.before));
  // hp-6 outlasts the shot before, so it is still playing when the shot's line is asked for.
  if (c.busy) TrainerController::GetInstance()->Say("hp-6", false);
  // This first runs out the rest of the earlier shot, then counts only the frames of the tested
  // one.
  const long frames = FramesOfShot(c.shot);
  if (c.busy)
    EXPECT_LE(frames, c.frames);
  else
    EXPECT_GE(frames, c.frames);
  ExpectNoErrors();
}

// The free cases ask for at least 180 frames, which lies below both real waits: 3.3 + 0.7 = 4 s is
// 240 frames and 2.7 + 0.5 = 3.2 s is 192. The busy cases allow 2 frames, so the two outcomes
// cannot be confused.
INSTANTIATE_TEST_SUITE_P(
    Lines, ShortLineTest,
    ::testing::Values(LineCase{"BusLeavesBusy", Shot::Cottage, Shot::BusLeaves, true, 2},
                      // hp-4 is 3.3 s, and 0.7 s more.
                      LineCase{"BusLeavesFree", Shot::Cottage, Shot::BusLeaves, false, 3 * 60},
                      LineCase{"CousinAtDoorBusy", Shot::Door, Shot::OpenedDoor, true, 2},
                      // hp-5 is 2.7 s, and 0.5 s more.
                      LineCase{"CousinAtDoorFree", Shot::Door, Shot::OpenedDoor, false, 3 * 60}),
    [](const ::testing::TestParamInfo<LineCase>& test) { return std::string(test.param.name); });

TEST_F(FirstCutSceneTest, ABusyTrainerAtTheRoadZoomCutsStraightToTheLastZoom) {
  OpenStory();
  TrainerController::GetInstance()->Say("hp-6", false);
  // 2.5 s before the zoom, the last zoom's 0.7 s, a frame or two of tween steps.
  EXPECT_LE(FramesOfShot(Shot::Road), std::lround((2.5 + 0.7) * 60) + 3);
}

TEST_F(FirstCutSceneTest, PageOneShowsItsNewPhotoOnlyOnceItIsTurning) {
  OpenStory();
  ASSERT_TRUE(RunUntilShot(Shot::PhotoAlbum));
  const std::string before = PhotoSprite(1);
  const std::string after = Holder().firstPhotoChange;
  ASSERT_NE(before, after);
  bool turned = false;
  while (Holder().CurrentShot() == Shot::PhotoAlbum) {
    const float y = PageTurn(1);
    // Stays true once the page has moved, so the old photo is demanded only before the first
    // movement. Between then and -179.9 degrees either photo is accepted.
    turned = turned || y != 0;
    if (!turned) {
      ASSERT_EQ(PhotoSprite(1), before) << "the page has not moved yet";
    }
    if (y <= -179.9f) {
      ASSERT_EQ(PhotoSprite(1), after) << "the page lies turned";
    }
    harness.RunFrames(1);
  }
  EXPECT_TRUE(turned);
  EXPECT_NEAR(PageTurn(1), -180, 0.01f);
  // The untouched pages are compared exactly with 0, while page 1 gets a tolerance for the end of
  // its turn.
  EXPECT_EQ(PageTurn(0), 0);
  EXPECT_EQ(PageTurn(2), 0) << "only page 1 turns";
  EXPECT_NE(PhotoSprite(0), after);
  EXPECT_NE(PhotoSprite(2), after);
}

TEST_F(FirstCutSceneTest, TheRoadStopsScrollingWhenTheAlbumOpensAndNeverMovesAgain) {
  OpenStory();
  const float start = X("RoadTile0");
  const float wheel = Find("WheelLeft").GetTransform().LocalEulerAngles().z;
  RunSeconds(1);
  // The road moves left. The tolerance of 0.05 is about one and a half frames of travel, as one
  // frame covers 2 / 60 = 0.033 units.
  EXPECT_NEAR(X("RoadTile0"), start - 2, 0.05f) << "2 units a second while the bus drives";
  EXPECT_NE(Find("WheelLeft").GetTransform().LocalEulerAngles().z, wheel);
  ASSERT_TRUE(RunUntilShot(Shot::PhotoAlbum));
  const float stopped = X("RoadTile0");
  EXPECT_FALSE(MoveBus::moving);
  ASSERT_TRUE(RunUntilShot(Shot::House));
  // Compared exactly, since even one more frame of scrolling between the album and the house would
  // shift the tile.
  EXPECT_EQ(X("RoadTile0"), stopped);
}

struct PauseWay {
  const char* name;
  // A plain function pointer, so the lambdas that fill it must not capture anything.
  void (*pause)(bool on);
};

class DeparturePauseTest : public FirstCutSceneTest,
                           public ::testing::WithParamInterface<PauseWay> {};

// Whatever pauses the game, the bus stays where it is with a finite place, and drives on after.
TEST_P(DeparturePauseTest, APauseDuringTheDepartureHoldsTheBusStillAndFinite) {
  OpenStory();
  ASSERT_TRUE(RunUntilShot(Shot::BusLeaves));
  // 12 frames, so the bus is already under way when the pause comes.
  RunSeconds(0.2);
  GetParam().pause(true);
  // One frame lets the pause take hold before the place is read; from then on it has to match
  // exactly.
  harness.RunFrames(1);
  const float held = X("CottageBus");
  RunSeconds(3);
  // Needed beside the comparison below, because an infinite place would equal itself and pass
  // there.
  EXPECT_TRUE(std::isfinite(X("CottageBus")));
  EXPECT_EQ(X("CottageBus"), held);
  EXPECT_EQ(Holder().CurrentShot(), Shot::BusLeaves) << "the chain waits too";
  GetParam().pause(false);
  RunSeconds(0.5);
  EXPECT_TRUE(std::isfinite(X("CottageBus")));
  EXPECT_GT(X("CottageBus"), held);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DeparturePauseTest,
    ::testing::Values(PauseWay{"PlayersPause", [](bool on) { TOLM::PauseManager::SetPause(on); }},
                      PauseWay{"TimeScaleZero",
                               [](bool on) { Engine::Time::SetTimeScale(on ? 0 : 1); }}),
    [](const ::testing::TestParamInfo<PauseWay>& test) { return std::string(test.param.name); });

// The whole scene freezes: every object's place, turn and size and the camera hold still.
TEST_F(FirstCutSceneTest, APausedStoryStandsStillInEveryShot) {
  OpenStory();
  // Writes the scene into one string, so a single comparison covers every active object and a
  // failure shows the values. std::to_string keeps six decimals, so smaller movements go
  // unnoticed.
  const auto snapshot = [] {
    std::string all;
    for (const auto& object : Engine::World::Current().Objects()) {
      // Inactive objects are left out, but one that is switched on or off during the pause still
      // changes the text.
      if (!object->ActiveInHierarchy()) continue;
      const Engine::Transform& t = object->GetTransform();
      for (const Engine::Vector3 v : {t.Position(), t.LocalEulerAngles(), t.LocalScale()})
        all += object->Name() + ' ' + std::to_string(v.x) + ' ' + std::to_string(v.y) + ' ' +
               std::to_string(v.z) + '\n';
    }
    all += std::to_string(Engine::Camera::Main()->orthographic_size);
    return all;
  };
  for (const Shot shot :
       {Shot::Road, Shot::InsideBus, Shot::PhotoAlbum, Shot::Cottage, Shot::Door, Shot::House}) {
    SCOPED_TRACE(static_cast<int>(shot));
    ASSERT_TRUE(RunUntilShot(shot));
    // The album is paused after 276 frames, the other shots after 48.
    RunSeconds(shot == Shot::PhotoAlbum ? 4.6 : 0.8);
    TOLM::PauseManager::SetPause(true);
    harness.RunFrames(1);
    const std::string held = snapshot();
    RunSeconds(2);
    EXPECT_EQ(snapshot(), held);
    // Released inside the loop, because the story has to run on for the next shot to be reached.
    TOLM::PauseManager::SetPause(false);
  }
}

}  // namespace
