/*
 * Drives the audio controller through a scene switch and pins down when new sounds are refused. A
 * switch first runs to a point where IsValidPlay() turns false: effects stop, music goes on, and
 * PlaySound() hands back PlayingSound::Empty. Permission returns while the next scene is still
 * loading, and waits begun on the refused sound end then. Both tests share the state that SetUp()
 * leaves: "MainMenu" active, no switch running, and two clips of five seconds.
 */
#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "engine/core/SceneObject.h"
#include "foundation/FoundationTemplates.h"
#include "foundation/RoutineHandler.h"
#include "scenes/SceneLoaderBase.h"
#include "scenes/SceneStartup.h"
#include "scenes/TransitionHandler.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using SceneManagement::SceneLoaderBase;

// The game's start-up switch into "MainMenu", and slow loads so that the progress is seen.
class SceneSwitchTest : public AudioFixture {
 protected:
  // Templates, scenes and the load length are in place before Start(), because the start-up switch
  // already uses them. The active name alone does not prove that this switch is over, so a second
  // wait lasts until nothing is loading.
  void SetUp() override {
    RegisterFoundationTemplates();
    SceneManagement::RegisterStartup();
    for (const char* name : {"MainMenu", "MapScene"})
      harness.AddScene(name, [name] { Engine::SceneObject::Create(std::string(name) + " root"); });
    harness.Scenes().SetLoadFrames(20);
    Start();
    ASSERT_TRUE(harness.RunUntil([&] { return harness.ActiveSceneName() == "MainMenu"; }));
    ASSERT_TRUE(harness.RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
    AddClip("effect", 5);
    AddClip("song", 5);
  }
};

TEST_F(SceneSwitchTest, NewSoundsWaitUntilTheNextSceneIsHalfLoadedWhileMusicPlaysOn) {
  const PlayingSound music = AudioControllerBase::PlayMusic("song");
  const PlayingSound effect = AudioController::PlaySound("effect", StreamGroup::FX, 1, true);
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("MapScene"));

  ASSERT_TRUE(harness.RunUntil([] { return !AudioControllerBase::IsValidPlay(); }));
  EXPECT_FALSE(effect.IsPlaying()) << "sounds stop when the screen is dark";
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(AudioController::PlaySound("effect"), PlayingSound::Empty);
  bool refused_wait_over = false;
  // A wait on the refused sound stays pending while playing is refused, so a caller that chains
  // sounds does not race through them in the dark.
  RoutineHandler::Start(
      Engine::Wait::Nested(PlayingSound::Empty.WaitForEnd()), [&] { refused_wait_over = true; },
      false);
  harness.RunFrames(1);
  EXPECT_FALSE(refused_wait_over);
  EXPECT_FALSE(AudioControllerBase::IsValidPlay());

  ASSERT_TRUE(harness.RunUntil([] { return AudioControllerBase::IsValidPlay(); }));
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "allowed again before the switch ends";
  harness.RunFrames(1);
  EXPECT_TRUE(refused_wait_over);
  EXPECT_TRUE(AudioController::PlaySound("effect").IsPlaying());

  ASSERT_TRUE(harness.RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  EXPECT_TRUE(music.IsPlaying());
  // Music restarted at the end of the switch would stand near 0 here.
  EXPECT_GT(StreamOf(music).Source()->Time(), 0.5f);
}

TEST_F(SceneSwitchTest, PlayIsAllowedAgainWhenNoSwitchRuns) {
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("MapScene"));
  ASSERT_TRUE(harness.RunUntil([] { return !AudioControllerBase::IsValidPlay(); }));
  // Stopping the transition gives the permission back at once: no frame runs before the check.
  SceneManagement::TransitionHandler::Stop();
  EXPECT_TRUE(AudioControllerBase::IsValidPlay());
}

}  // namespace
}  // namespace TOLM::Audio
