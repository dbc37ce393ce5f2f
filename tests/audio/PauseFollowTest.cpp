/*
 * Checks that pausing the game through PauseManager also pauses the audio listener, while a click
 * played through ClickFeedback goes on. The hook for such clicks is empty until start-up has
 * filled it, so the test asserts it before calling it.
 */
#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "audio/PlayingSoundsReport.h"
#include "engine/audio/AudioListener.h"
#include "tests/audio/AudioFixture.h"
#include "ui/ClickFeedback.h"
#include "ui/PauseManager.h"
#include "ui/UiStartup.h"

namespace TOLM::Audio {
namespace {

class PauseFollowTest : public AudioFixture {
 protected:
  // Registered in the constructor, so it is in place before the test calls Start.
  PauseFollowTest() { RegisterUiStartup(); }
};

TEST_F(PauseFollowTest, GamePauseHoldsSoundsButClicksAreStillHeard) {
  Start();
  AddClip("melody", 2);
  AddClip("click", 0.5);
  const PlayingSound melody = AudioController::PlaySound("melody");
  PauseManager::SetPause(true);
  EXPECT_TRUE(Engine::AudioListener::Paused());
  ASSERT_TRUE(ClickFeedback::play_ignoring_pause);
  ClickFeedback::play_ignoring_pause("click");
  const double before = melody.TimeLeft();
  RunSeconds(0.25);
  EXPECT_DOUBLE_EQ(melody.TimeLeft(), before);  // held by the pause
  EXPECT_EQ(PlayingSoundsReport().size(), 2u);  // the click plays on
  // 0.25 + 0.5 seconds is more than the click's 0.5, so only the held melody is still listed.
  RunSeconds(0.5);
  EXPECT_EQ(PlayingSoundsReport().size(), 1u);
  PauseManager::SetPause(false);
  EXPECT_FALSE(Engine::AudioListener::Paused());
}

}  // namespace
}  // namespace TOLM::Audio
