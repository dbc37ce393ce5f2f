/*
 * Checks the level's clock, which counts down in ticks of one second once StartTimer has been
 * called, shows the time as text and tells its listeners at the end. The tests use the timer of
 * the level shell; for other lengths MakeTimer adds a separate one.
 */
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/shell/GameTimer.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

class GameTimerTest : public ShellFixture {
 protected:
  GameTimerTest() { Start(); }
  GameTimer& Timer() { return *GameTimer::GetInstance(); }
  // A second clock of its own length, beside the level's.
  static GameTimer& MakeTimer(float seconds) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Timer");
    // Kept inactive until GAME_TIME is set, so that the timer wakes with the length asked for.
    object.SetActive(false);
    auto& timer = object.AddComponent<GameTimer>();
    timer.GAME_TIME = seconds;
    object.SetActive(true);
    return timer;
  }
};

TEST_F(GameTimerTest, SixtySecondsShowFiftyNineDownToZeroAndEndOnceWithTheLastTick) {
  const Engine::Text& clock = *Timer().timerText;
  int ended = 0;
  Timer().OnGameEnded([&ended] { ++ended; });
  EXPECT_EQ(clock.GetText(), "0:59");
  RunSeconds(2);
  EXPECT_EQ(clock.GetText(), "0:59") << "the clock waits for StartTimer";

  Timer().StartTimer();
  std::vector<std::string> shown{clock.GetText()};
  long frames = -1;  // the first check comes before any frame
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        ++frames;
        if (shown.back() != clock.GetText()) shown.push_back(clock.GetText());
        return ended > 0;
      },
      61 * 60));
  std::vector<std::string> expected;
  for (int left = 59; left >= 0; --left)
    expected.push_back((left < 10 ? "0:0" : "0:") + std::to_string(left));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(frames, 59 * 60) << "59 ticks of one second, each 60 frames long";
  EXPECT_TRUE(Logged(Engine::LogType::Info, "Game ended"));

  RunSeconds(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(clock.GetText(), "0:00");
}

TEST_F(GameTimerTest, AddedTimeNeverReachesAMinute) {
  struct Case {
    float left, added, expected;
  };
  // The sum stops at 59: 57 + 5 would be 62 and 59 + 1 would be 60. 50 + 5 stays 55, and a
  // negative amount takes time off.
  for (const Case c : {Case{57, 5, 59}, Case{50, 5, 55}, Case{58, 1, 59}, Case{59, 1, 59},
                       Case{20, 45, 59}, Case{30, -10, 20}}) {
    GameTimer& timer = MakeTimer(c.left);
    timer.AddTime(c.added);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), c.expected) << c.left << " + " << c.added;
  }
}

TEST_F(GameTimerTest, ForcedEndComesWithTheNextTickAndAPauseHoldsTheClock) {
  int ended = 0;
  Timer().OnGameEnded([&ended] { ++ended; });
  Timer().StartTimer();
  RunSeconds(5.5);
  Timer().Pause();
  RunSeconds(10);
  // Five whole ticks within the 5.5 seconds took 60 down to 55; the half second and the pause took
  // nothing.
  EXPECT_FLOAT_EQ(Timer().TimeLeft(), 55);
  Timer().Resume();
  Timer().ForceEndGame();
  EXPECT_FALSE(Timer().GameEnded());
  // Half of the sixth second was used before the pause: 0.4 more makes 5.9 seconds, and another
  // 0.2 makes 6.1 and passes the tick.
  RunSeconds(0.4);
  EXPECT_EQ(ended, 0) << "the second under way still runs";
  RunSeconds(0.2);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Timer().GameEnded());
}

}  // namespace
