/*
 * Checks the end of a level: Show counts the score's total up in steps, stores the total, the
 * stars and the number of games, and raises onLevelEnd. Two tests try the step and star arithmetic
 * by itself. The rest run the panel in a level shell, where PlayEnd feeds the score, shows the
 * panel and waits for the event.
 */
#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/progress/AppData.h"
#include "game/shell/EndGamePanel.h"
#include "game/shell/EndLevelButton.h"
#include "game/shell/Score.h"
#include "game/shell/ScreenOpacity.h"
#include "scenes/SceneLoaderBase.h"
#include "tests/game/shell/ShellFixture.h"
#include "ui/PauseManager.h"

namespace {

std::vector<int> CountUp(int total) {
  std::vector<int> shown;
  // Ends only because each call returns a value nearer to the total; a total of 0 makes no call.
  for (int value = 0; value < total;)
    shown.push_back(value = EndGamePanel::NextCountUpValue(value, total));
  return shown;
}

TEST(EndGamePanelCountUp, TakesTheBiggestStepThatFits) {
  // The steps are 5, 5, 20, 50 and 50: small ones first, until the remaining 100 splits into
  // fifties.
  EXPECT_EQ(CountUp(130), (std::vector<int>{5, 10, 30, 80, 130}));
  EXPECT_EQ(CountUp(45), (std::vector<int>{15, 30, 35, 40, 45}));
  EXPECT_EQ(CountUp(15), (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(CountUp(300), (std::vector<int>{50, 100, 150, 200, 250, 300}));
  EXPECT_TRUE(CountUp(0).empty());
}

TEST(EndGamePanelStars, OnePerQuarterThousandAndNeverNone) {
  struct Case {
    int total, stars;
  };
  // Whole division by 250, with at least one star: 249 / 250 gives 0 and becomes 1, 1249 / 250
  // gives 4, and 3500 / 250 gives 14.
  for (const Case c : {Case{0, 1}, Case{249, 1}, Case{250, 1}, Case{500, 2}, Case{1249, 4},
                       Case{1300, 5}, Case{3500, 14}})
    EXPECT_EQ(EndGamePanel::StarsFor(c.total, 250), c.stars) << c.total;
}

class EndGamePanelTest : public ShellFixture {
 protected:
  EndGamePanelTest() {
    Start();
    AppData::GetInstance().SetCurrentGameScene(GameScenes::WEIGHT_LIFTING);
    EndGamePanel::onLevelEnd += [this] { ++finished; };
  }
  ~EndGamePanelTest() override {
    // The event is static and its handler writes to this fixture, so the handler has to go before
    // the fixture does.
    EndGamePanel::onLevelEnd.Clear();
    AppData::ResetInstance();
  }
  static EndGamePanel& Panel() { return *EndGamePanel::GetInstance(); }
  static int VisibleStars() {
    int visible = 0;
    const auto& holder = *Panel().endGamePanel->GetTransform().GetChild(2);
    // Adds 1 for a star whose alpha is above 0.99, so one that is only partly opaque is not
    // counted.
    for (int i = 0; i < holder.ChildCount(); ++i)
      visible += holder.GetChild(i)->Owner().GetComponent<Engine::Image>()->color.a > 0.99f;
    return visible;
  }
  static Engine::Transform& ReturnButton() {
    return *Panel().endGamePanel->GetTransform().Find("ReturnButton");
  }
  // Shows the panel for a game total and records each number it shows.
  std::vector<std::string> PlayEnd(int total) {
    Score::GetInstance()->IncreaseScore(total);
    Panel().Show();
    // The number shown before the first frame is taken here; after that the check records only
    // changes. It gives up after 20 seconds' worth of frames.
    std::vector<std::string> shown{Panel().score->GetText()};
    harness.RunUntil(
        [&] {
          if (shown.back() != Panel().score->GetText()) shown.push_back(Panel().score->GetText());
          return finished > 0;
        },
        20 * 60);
    return shown;
  }

  int finished = 0;
};

TEST_F(EndGamePanelTest, CountsUpThenStoresTheGameAndPopsItsStars) {
  const auto shown = PlayEnd(130);
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "5", "10", "30", "80", "130"}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Engine::PrefsStore::GetInt("score0x243"), 130);
  // 130 / 250 is 0, which is raised to one star.
  EXPECT_EQ(Engine::PrefsStore::GetInt("starsCount_4"), 1);
  EXPECT_EQ(Engine::PrefsStore::GetInt("games_played_total_228"), 1);
  RunSeconds(1);
  EXPECT_EQ(VisibleStars(), 1);
  EXPECT_TRUE(Playing("hp-11", true)) << "the trainer praises the player";
  EXPECT_TRUE(ScreenOpacity::GetInstance()->IsBlocked());
  EXPECT_NEAR(ScreenOpacity::GetInstance()->screenOpacity->color.a, 0.3f, 1e-4f);
}

TEST_F(EndGamePanelTest, TheResultIsOnDiskWithoutWaitingForTheGameToQuit) {
  PlayEnd(500);
  // One frame is all the store gets for its write before it is opened anew from the data
  // directory.
  harness.RunFrames(1);
  Engine::PrefsStore::Open(harness.DataDir());  // what a killed game finds at its next start
  EXPECT_EQ(Engine::PrefsStore::GetInt("score0x243"), 500);
  EXPECT_EQ(Engine::PrefsStore::GetInt("starsCount_4"), 2);
  EXPECT_EQ(Engine::PrefsStore::GetInt("games_played_total_228"), 1);
}

TEST_F(EndGamePanelTest, StoredAndShownStarsFollowTheTotal) {
  struct Case {
    int total, stored, shown;
  };
  for (const Case c : {Case{0, 1, 1}, Case{1300, 5, 5}}) {
    // Each round starts from empty prefs and new AppData, and loads the level again for a panel
    // that has not been shown yet.
    Engine::PrefsStore::DeleteAll();
    AppData::ResetInstance();
    AppData::GetInstance().SetCurrentGameScene(GameScenes::WEIGHT_LIFTING);
    harness.Scenes().LoadNow("Level");
    EndGamePanel::onLevelEnd += [this] { ++finished; };
    // Set back to 0, or PlayEnd would stop at its first check.
    finished = 0;
    PlayEnd(c.total);
    RunSeconds(1.5);
    EXPECT_EQ(Engine::PrefsStore::GetInt("starsCount_4"), c.stored) << c.total;
    EXPECT_EQ(VisibleStars(), c.shown) << c.total;
    EXPECT_EQ(Engine::PrefsStore::GetInt("score0x243"), c.total);
  }
}

TEST_F(EndGamePanelTest, TheReturnButtonAppearsOnlyWhenThePanelHasFinished) {
  Score::GetInstance()->IncreaseScore(500);
  Panel().Show();
  RunSeconds(1);
  EXPECT_TRUE(Panel().endGamePanel->ActiveSelf());
  // A second in, the count is still going: the button exists but is scaled to nothing.
  EXPECT_FLOAT_EQ(ReturnButton().LocalScale().x, 0);
  ASSERT_TRUE(harness.RunUntil([&] { return finished > 0; }, 10 * 60));
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(ReturnButton().LocalScale().x, 1);
}

// The return button is not one of the level's controls: a paused level must ignore it itself.
TEST_F(EndGamePanelTest, AReturnTapWhilePausedIsIgnoredAndLeavesOnceResumed) {
  Score::GetInstance()->IncreaseScore(250);
  Panel().Show();
  ASSERT_TRUE(harness.RunUntil([&] { return finished > 0; }, 10 * 60));
  RunSeconds(0.3);
  auto& button = *ReturnButton().Owner().GetComponent<EndLevelButton>();
  const Engine::PointerEventData tap{};
  TOLM::PauseManager::SetPause(true);
  // Called directly, so the refusal has to come from the button and not from the input system.
  button.OnPointerClick(tap);
  EXPECT_FALSE(TOLM::SceneManagement::SceneLoaderBase::IsLoadingLevel());
  TOLM::PauseManager::SetPause(false);
  button.OnPointerClick(tap);
  EXPECT_TRUE(TOLM::SceneManagement::SceneLoaderBase::IsLoadingLevel());
}

TEST_F(EndGamePanelTest, ASecondShowDoesNotCountTheGameAgain) {
  Score::GetInstance()->IncreaseScore(250);
  Panel().Show();
  RunSeconds(0.3);
  // The second Show falls into the running count; the five seconds after the end give a second end
  // or another stored game time to appear.
  Panel().Show();
  ASSERT_TRUE(harness.RunUntil([&] { return finished > 0; }, 10 * 60));
  RunSeconds(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Engine::PrefsStore::GetInt("score0x243"), 250);
  EXPECT_EQ(Engine::PrefsStore::GetInt("games_played_total_228"), 1);
}

}  // namespace
