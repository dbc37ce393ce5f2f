/*
 * Checks that a pause freezes the weight-lifting level completely and that play goes on afterwards
 * where it stopped. The first two tests run the same steps for three kinds of pause: they note the
 * whole state as text, wait and tap, and expect the same text again. The others use the pause
 * button, the back key and the panels as a player would. StartOnce has to come before OpenLevel,
 * which enters the level from the running game and can be called again for the next kind of pause.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/progress/AppData.h"
#include "game/shell/GameTimer.h"
#include "game/shell/GlobalScore.h"
#include "game/weightlifting/WeightLiftProcess.h"
#include "scenes/SceneLoader.h"
#include "tests/game/weightlifting/WeightLiftingFixture.h"
#include "tests/support/PauseMenuAside.h"
#include "ui/DialoguePanel.h"
#include "ui/PauseManager.h"

namespace {

// The whole game, so that the application going to the background pauses it as on a device.
class WeightLiftingPauseTest : public WeightLiftingFixture {
 protected:
  WeightLiftingPauseTest() : WeightLiftingFixture(true) {}

  // One kind of pause; `pause` is called with true to begin it and with false to end it.
  struct Way {
    const char* name;
    std::function<void(Testing::Harness&, bool)> pause;
  };

  static std::vector<Way> Ways() {
    return {
        {"the player's pause",
         [](Testing::Harness&, bool on) { TOLM::PauseManager::SetPause(on); }},
        {"the application in the background",
         [](Testing::Harness& h, bool on) { h.GetRuntime().PostApplicationPause(on); }},
        {"a time scale of 0",
         [](Testing::Harness&, bool on) { Engine::Time::SetTimeScale(on ? 0 : 1); }},
    };
  }

  // Every active object's place, turn and size, the bar, the clock and the kilocalories counted
  // and in flight.
  static std::string Snapshot() {
    // Written as text, so that a single comparison covers everything and a failure shows the
    // values. Numbers have six decimals, so smaller changes go unnoticed. Places are local: a
    // child carried along by its parent shows up in the parent's line.
    std::string all;
    for (const auto& object : Engine::World::Current().Objects()) {
      if (!object->ActiveInHierarchy()) continue;
      const Engine::Transform& t = object->GetTransform();
      for (const Engine::Vector3 v : {t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale()})
        all += object->Name() + ' ' + std::to_string(v.x) + ' ' + std::to_string(v.y) + ' ' +
               std::to_string(v.z) + '\n';
    }
    const GameTimer& timer = *GameTimer::GetInstance();
    all += "fill " + std::to_string(BarFill()) + " left " + std::to_string(timer.TimeLeft()) +
           " clock " + timer.timerText->GetText() + " kkal " + std::to_string(Promised());
    return all;
  }

  static int Promised() {
    int total = Kkal();
    // Counts active labels only, so a hidden one adds nothing to the sum.
    for (GlobalScore* label : Find("Shell").GetComponentsInChildren<GlobalScore>())
      if (label->Owner().ActiveInHierarchy()) total += label->GetScore();
    return total;
  }

  void OpenLevel() {
    // The current game is set before the switch, so the level does not load with another one
    // selected.
    AppData::GetInstance().SetCurrentGameScene(GameScenes::WEIGHT_LIFTING);
    ASSERT_TRUE(TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::WeightLiftingScene));
    ASSERT_TRUE(harness.RunUntil(
        [&] {
          // The scene name is tested first, so Flumo is looked up only once the level is the
          // active scene.
          return harness.ActiveSceneName() == "WeightLiftingScene" &&
                 Find("Flumo").ActiveInHierarchy() && !TOLM::SceneLoader::IsLoadingLevel();
        },
        600));
    // Lets the two-second intro pass, during which taps are swallowed. A failed ASSERT in this
    // helper leaves only the helper, not the test that called it.
    RunSeconds(2.1);
  }

  void StartOnce() {
    // The tests loop over the kinds of pause with one fixture, so later rounds return here and go
    // straight to opening the level again.
    if (started_) return;
    started_ = true;
    Start();
    ASSERT_TRUE(harness.RunUntil(
        [&] {
          return harness.ActiveSceneName() == "MainMenu" && !TOLM::SceneLoader::IsLoadingLevel();
        },
        600));
  }

  bool started_ = false;
};

TEST_F(WeightLiftingPauseTest, WhileLiftingThePausedBarNeitherDrainsNorFillsAndTheClockStops) {
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.name);
    StartOnce();
    OpenLevel();
    for (int tap = 0; tap < 5; ++tap) TapLiftButton();
    RunSeconds(1.1);  // the clock has ticked once, the bar is draining fast
    ASSERT_GT(BarFill(), 0);
    SetPauseMenuAside();
    way.pause(harness, true);
    // One frame lets the pause take hold; a snapshot taken earlier could still catch the last
    // movement.
    harness.RunFrames(1);
    const std::string before = Snapshot();
    RunSeconds(3);
    for (int tap = 0; tap < 4; ++tap) TapLiftButton();
    RunSeconds(1);
    EXPECT_EQ(Snapshot(), before) << "taps ignored, nothing drained, moved or counted";

    way.pause(harness, false);
    // Read right after the pause ends and before any frame runs, so this is the level the bar was
    // frozen at.
    const float fill = BarFill();
    const float left = GameTimer::GetInstance()->TimeLeft();
    TapLiftButton();
    EXPECT_GT(BarFill(), fill) << "a tap fills the bar again";
    RunSeconds(1.5);
    // The tap adds one LIFT_STEP. Being below that sum 1.5 s later proves that the bar has drained
    // in between.
    EXPECT_LT(BarFill(), fill + WeightLiftProcess::LIFT_STEP) << "and it drains again";
    EXPECT_LT(GameTimer::GetInstance()->TimeLeft(), left) << "the clock runs on";
  }
}

TEST_F(WeightLiftingPauseTest, WhileBalancingFlumoStandsStillTapsDoNotTurnHimAndNothingIsPaid) {
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.name);
    StartOnce();
    OpenLevel();
    ASSERT_TRUE(LiftTheBarbell());
    Balance(0.5);  // the first award is still in flight
    ASSERT_TRUE(Process().IsMoving());
    // Without an award in the air the test would not show that flying labels stop too.
    ASSERT_GT(Promised(), Kkal()) << "an award in flight";
    SetPauseMenuAside();
    way.pause(harness, true);
    harness.RunFrames(1);
    const bool left = Process().IsMovingLeft();
    const std::string before = Snapshot();
    RunSeconds(4);  // long enough to walk off the floor and to earn two awards
    const float x = HeroX();
    for (int tap = 0; tap < 3; ++tap) {
      // Taps on the side he is walking away from, the one tap that would turn him: walking left at
      // x = 0, it lands at 2.
      harness.Tap(ScreenPointOf(left ? x + 2 : x - 2, 0));
      harness.RunFrames(3);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Process().IsMovingLeft(), left) << "a tap does not turn him";
    EXPECT_TRUE(Process().IsMoving());
    EXPECT_FALSE(Process().IsOver());

    way.pause(harness, false);
    // Taken after the pause and including awards in flight, so a later rise can only come from
    // newly earned ones.
    const int paid = Promised();
    RunSeconds(0.2);
    EXPECT_NE(HeroX(), x) << "Flumo walks on";
    harness.Tap(ScreenPointOf(left ? HeroX() + 2 : HeroX() - 2, 0));
    EXPECT_NE(Process().IsMovingLeft(), left) << "and turns at a tap";
    Balance(2);
    EXPECT_GT(Promised(), paid) << "the awards go on";
  }
}

TEST_F(WeightLiftingPauseTest, ThePauseButtonPausesTheLevelAndResumeContinuesIt) {
  StartOnce();
  OpenLevel();
  for (int tap = 0; tap < 5; ++tap) TapLiftButton();
  harness.Tap(ScreenCentreOf("PauseButton"));
  harness.RunFrames(1);
  // The panel alone would not prove it: the level must be paused as well, and the bar and the
  // clock are noted only once it is.
  ASSERT_TRUE(TOLM::PauseManager::IsGamePaused());
  EXPECT_EQ(TOLM::DialoguePanel::OpenPanelNames(), std::vector<std::string>{"PausePanel"});
  const float fill = BarFill();
  const float left = GameTimer::GetInstance()->TimeLeft();

  harness.Tap({20, 20});  // the shade, before the card has grown
  RunSeconds(2);
  // Two seconds later the pause still holds, so the early tap was dropped rather than acted on
  // late.
  EXPECT_TRUE(TOLM::PauseManager::IsPaused()) << "the tap that may have opened it never closes it";
  EXPECT_EQ(BarFill(), fill);
  EXPECT_EQ(GameTimer::GetInstance()->TimeLeft(), left);

  harness.Tap(ScreenCentreOf("ResumeButton"));
  harness.RunFrames(1);
  EXPECT_FALSE(TOLM::PauseManager::IsPaused());
  RunSeconds(1.5);
  EXPECT_LT(BarFill(), fill) << "the bar drains again";
  EXPECT_LT(GameTimer::GetInstance()->TimeLeft(), left) << "the clock runs on";
  EXPECT_TRUE(TOLM::DialoguePanel::OpenPanelNames().empty());
}

TEST_F(WeightLiftingPauseTest, TheBackKeyTogglesThePauseAndClosesTheSettingsFirst) {
  StartOnce();
  OpenLevel();
  harness.PressKey(Engine::KeyCode::Back);
  harness.RunFrames(1);
  ASSERT_TRUE(TOLM::PauseManager::IsGamePaused());
  // Gives the opening card time to grow before a button on it is tapped.
  RunSeconds(0.3);
  harness.Tap(ScreenCentreOf("SettingsButton"));
  RunSeconds(0.3);
  // The names come in the order of opening. The back key closes the last one, so the first press
  // leaves the pause in force and the second ends it.
  EXPECT_EQ(TOLM::DialoguePanel::OpenPanelNames(),
            (std::vector<std::string>{"PausePanel", "SettingsPanel"}));
  harness.PressKey(Engine::KeyCode::Back);
  harness.RunFrames(1);
  EXPECT_EQ(TOLM::DialoguePanel::OpenPanelNames(), std::vector<std::string>{"PausePanel"});
  EXPECT_TRUE(TOLM::PauseManager::IsPaused());
  harness.PressKey(Engine::KeyCode::Back);
  harness.RunFrames(1);
  EXPECT_FALSE(TOLM::PauseManager::IsPaused());
  RunSeconds(0.3);  // the closing cards still cover the screen

  harness.Tap(ScreenCentreOf("PauseButton"));
  RunSeconds(0.3);
  harness.Tap(ScreenCentreOf("MapButton"));
  // Leaving for the map ends the pause too; the wait covers up to 600 frames of loading.
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        return harness.ActiveSceneName() == "MapScene" && !TOLM::SceneLoader::IsLoadingLevel();
      },
      600));
  EXPECT_FALSE(TOLM::PauseManager::IsPaused()) << "the map is never paused";
}

TEST_F(WeightLiftingPauseTest, ATapOnThePauseButtonWhileBalancingDoesNotTurnFlumo) {
  StartOnce();
  OpenLevel();
  ASSERT_TRUE(LiftTheBarbell());
  Balance(0.5);
  ASSERT_TRUE(Process().IsMoving());
  // The button is at the top left, far left of Flumo: a tap on the gym there turns him left.
  if (Process().IsMovingLeft()) harness.Tap(ScreenPointOf(HeroX() + 2, 0));
  ASSERT_FALSE(Process().IsMovingLeft()) << "walking right first";
  harness.Tap(ScreenCentreOf("PauseButton"));
  ASSERT_TRUE(TOLM::PauseManager::IsGamePaused());
  // A tap that reached the gym behind the button would have turned him left, so this shows that
  // the button kept it to itself.
  EXPECT_FALSE(Process().IsMovingLeft()) << "still walking right";
}

}  // namespace
